#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace cardbattle {

// A first-in first-out list of the battle's work: appended at the back, taken from the front, searched and
// thinned in place. Its first kInline entries are held in the queue itself, so most queues (a skill's pending
// cards and damages, the battle's queues) never allocate; a longer one moves to the heap and keeps that room.
template <class T, size_t kInline = 4>
class BattleQueue {
  static_assert(std::is_trivially_copyable<T>::value, "entries are copied as plain values");

 public:
  using const_iterator = const T*;

  BattleQueue() = default;
  BattleQueue(const BattleQueue& other) { *this = other; }
  BattleQueue& operator=(const BattleQueue& other) {
    if (this == &other) return *this;
    clear();
    for (const T& item : other) push_back(item);
    return *this;
  }
  ~BattleQueue() {
    if (m_items != m_inline) delete[] m_items;
  }

  // Every change that leaves no entry also drops the ones taken, so an empty queue fills from the start again.
  bool empty() const { return m_count == 0; }
  size_t size() const { return m_count; }
  const T& front() const { return m_items[m_head]; }
  T& front() { return m_items[m_head]; }
  const T& operator[](size_t index) const { return m_items[m_head + index]; }
  const_iterator begin() const { return m_items + m_head; }
  const_iterator end() const { return m_items + m_head + m_count; }

  // By value: the item may be an entry of this queue, which making room moves.
  void push_back(T item) {
    if (m_head + m_count == m_capacity) MakeRoom();
    m_items[m_head + m_count++] = item;
  }
  void pop_front() {
    ++m_head;
    if (--m_count == 0) m_head = 0;
  }
  void clear() {
    m_head = 0;
    m_count = 0;
  }
  // Removes every entry equal to `item`.
  void remove(const T& item) {
    T* first = m_items + m_head;
    m_count = static_cast<uint32_t>(std::remove(first, first + m_count, item) - first);
    if (m_count == 0) m_head = 0;
  }
  // Removes the first entry equal to `item`; true when there was one.
  bool removeFirst(const T& item) {
    T* first = m_items + m_head;
    T* last = first + m_count;
    T* found = std::find(first, last, item);
    if (found == last) return false;
    std::copy(found + 1, last, found);
    if (--m_count == 0) m_head = 0;
    return true;
  }

  bool operator==(const std::vector<T>& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  // Moves the entries to the start of the room when some were taken, else to room twice as large.
  void MakeRoom() {
    T* items = m_head > 0 ? m_items : new T[2 * m_capacity];
    std::copy(begin(), end(), items);
    if (items != m_items) {
      if (m_items != m_inline) delete[] m_items;
      m_items = items;
      m_capacity *= 2;
    }
    m_head = 0;
  }

  T* m_items = m_inline;
  uint32_t m_head = 0;
  uint32_t m_count = 0;
  uint32_t m_capacity = kInline;
  T m_inline[kInline] = {};
};

}  // namespace cardbattle
