#pragma once

// Field wrappers for the wire field lists (see WireRecord.h). A plain std::vector, std::list or std::set
// travels as an i16 count followed by its items and a plain array T[N] as N items without a count;
// the wrappers below cover the other layouts.
namespace wire {

enum class CountWidth { I16, I32, U32 };

// A list whose count is not an i16.
template <class Container, CountWidth Width>
struct CountedList {
  Container& items;
};

// Which entry a map keeps when the wire carries the same key twice.
enum class OnDuplicate { KeepFirst, KeepLast };

// A map travelling as a list of its values; the key is a member of each value. Written in key order.
template <class Map, class Key, CountWidth Width, OnDuplicate Policy>
struct KeyedList {
  Map& items;
  Key key;  // pointer to the value's key member
};

// A map travelling as a count followed by key, value pairs.
template <class Map, CountWidth Width>
struct PairList {
  Map& items;
};

// Two lists sharing one i16 count: the count, the items of the first, then as many items of the second.
template <class First, class Second>
struct SharedCountLists {
  First& first;
  Second& second;
};

template <class C>
CountedList<C, CountWidth::I32> int32Counted(C& items) {
  return {items};
}

template <class C>
CountedList<C, CountWidth::U32> uint32Counted(C& items) {
  return {items};
}

template <CountWidth Width = CountWidth::I16, OnDuplicate Policy = OnDuplicate::KeepFirst, class Map,
          class Key>
KeyedList<Map, Key, Width, Policy> keyedBy(Map& items, Key key) {
  return {items, key};
}

template <CountWidth Width = CountWidth::I16, class Map>
PairList<Map, Width> pairs(Map& items) {
  return {items};
}

template <class First, class Second>
SharedCountLists<First, Second> sharedCount(First& first, Second& second) {
  return {first, second};
}

}  // namespace wire
