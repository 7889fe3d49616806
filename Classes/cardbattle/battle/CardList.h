/*
 * Keeps card pointers in order in one contiguous block, so its iterators are plain pointers. The
 * private data() picks the block, the inline array or the vector, from m_onHeap, and the reading
 * calls go through it, while m_size alone says how many entries count. push_back writes inline
 * while there is room and otherwise hands over to insert, whose reserve call moves the entries to
 * the vector. The cards are not owned: copying or destroying a list leaves them alone.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace cardbattle {

class Card;

// An ordered list of cards, as the side's queries and choosers return them. Up to eight cards (a field holds five)
// live inside the object, so building and passing the lists of a battle step does not allocate; longer lists move
// to the heap.
class CardList {
 public:
  static constexpr size_t kInlineCapacity = 8;
  using value_type = Card*;
  using iterator = Card**;
  using const_iterator = Card* const*;

  CardList() = default;
  CardList(std::initializer_list<Card*> cards) : CardList(cards.begin(), cards.end()) {}
  template <class Iterator>
  CardList(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }
  CardList(const CardList& other) : CardList(other.begin(), other.end()) {}
  CardList(CardList&& other) noexcept { take(other); }
  CardList& operator=(const CardList& other) {
    // Without this test, clear() would empty the source before it is copied.
    if (this != &other) {
      clear();
      for (Card* card : other) push_back(card);
    }
    return *this;
  }
  CardList& operator=(CardList&& other) noexcept {
    if (this != &other) {
      clear();
      m_heap.clear();
      m_heap.shrink_to_fit();
      take(other);
    }
    return *this;
  }

  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  iterator begin() { return data(); }
  iterator end() { return data() + m_size; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + m_size; }
  Card*& operator[](size_t index) { return data()[index]; }
  Card* operator[](size_t index) const { return data()[index]; }
  // front() and back() need a non-empty list; on an empty one back() would index with m_size - 1
  // wrapped around.
  Card* front() const { return data()[0]; }
  Card* back() const { return data()[m_size - 1]; }

  // Keeps m_onHeap and the vector's room, so a list that has grown stays on the heap when
  // refilled.
  void clear() { m_size = 0; }
  void push_back(Card* card) {
    if (!m_onHeap && m_size < kInlineCapacity) {
      m_inline[m_size++] = card;
    } else {
      insert(end(), card);
    }
  }
  iterator insert(const_iterator position, Card* card) {
    // Taken as an index before reserve(), which may move the entries and leave position pointing
    // into the old block. Appending a ninth card gives index 8, then reserve(9) switches to the
    // heap with room for 16.
    size_t index = static_cast<size_t>(position - data());
    reserve(m_size + 1);
    Card** cards = data();
    std::copy_backward(cards + index, cards + m_size, cards + m_size + 1);
    cards[index] = card;
    ++m_size;
    return cards + index;
  }
  // The position must be that of an entry, not end(); the result points at the card that followed
  // it.
  iterator erase(const_iterator position) {
    size_t index = static_cast<size_t>(position - data());
    Card** cards = data();
    std::copy(cards + index + 1, cards + m_size, cards + index);
    --m_size;
    return cards + index;
  }

  bool operator==(const CardList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }
  bool operator!=(const CardList& other) const { return !(*this == other); }
  friend bool operator==(const CardList& list, const std::vector<Card*>& cards) {
    return std::equal(list.begin(), list.end(), cards.begin(), cards.end());
  }
  friend bool operator==(const std::vector<Card*>& cards, const CardList& list) { return list == cards; }

 private:
  Card** data() { return m_onHeap ? m_heap.data() : m_inline; }
  Card* const* data() const { return m_onHeap ? m_heap.data() : m_inline; }
  void reserve(size_t wanted) {
    if (!m_onHeap && wanted <= kInlineCapacity) return;
    if (!m_onHeap) {
      m_heap.assign(m_inline, m_inline + m_size);
      m_onHeap = true;
    }
    // The vector's size is the room available, not the number of cards, so entries past m_size are
    // filler.
    if (m_heap.size() < wanted) m_heap.resize(std::max(wanted, 2 * m_heap.size()));
  }
  // Expects this list to be empty. A heap block changes hands by swap, but inline entries must be
  // copied, so pointers into them do not follow the move. The source is left empty and inline,
  // ready for use.
  void take(CardList& other) {
    if (other.m_onHeap) {
      m_heap.swap(other.m_heap);
      m_onHeap = true;
    } else {
      std::copy(other.m_inline, other.m_inline + other.m_size, m_inline);
      m_onHeap = false;
    }
    m_size = other.m_size;
    other.m_size = 0;
    other.m_onHeap = false;
    other.m_heap.clear();
  }

  // Only the first m_size entries are ever read.
  Card* m_inline[kInlineCapacity];
  std::vector<Card*> m_heap;
  size_t m_size = 0;
  bool m_onHeap = false;
};

}  // namespace cardbattle
