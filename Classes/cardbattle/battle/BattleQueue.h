#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace cardbattle {

// A first-in first-out list of the battle's work: appended at the back, taken from the front, searched and
// thinned in place. Its storage is kept when it runs empty, so a battle in progress queues without allocating.
template <class T>
class BattleQueue {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  // Every change that leaves no entry also drops the ones taken, so an empty queue holds no item at all.
  bool empty() const { return m_items.empty(); }
  size_t size() const { return m_items.size() - m_head; }
  const T& front() const { return m_items[m_head]; }
  T& front() { return m_items[m_head]; }
  const T& operator[](size_t index) const { return m_items[m_head + index]; }
  const_iterator begin() const { return m_items.begin() + static_cast<std::ptrdiff_t>(m_head); }
  const_iterator end() const { return m_items.end(); }

  void push_back(const T& item) { m_items.push_back(item); }
  void pop_front() {
    if (++m_head == m_items.size()) clear();
  }
  void clear() {
    m_items.clear();
    m_head = 0;
  }
  // Removes every entry equal to `item`.
  void remove(const T& item) {
    m_items.erase(std::remove(m_items.begin() + static_cast<std::ptrdiff_t>(m_head), m_items.end(), item),
                  m_items.end());
    if (empty()) clear();
  }
  // Removes the first entry equal to `item`; true when there was one.
  bool removeFirst(const T& item) {
    auto found = std::find(m_items.begin() + static_cast<std::ptrdiff_t>(m_head), m_items.end(), item);
    if (found == m_items.end()) return false;
    m_items.erase(found);
    if (empty()) clear();
    return true;
  }

  bool operator==(const std::vector<T>& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  std::vector<T> m_items;
  size_t m_head = 0;
};

}  // namespace cardbattle
