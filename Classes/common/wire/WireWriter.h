/*
 * Mirror of WireReader: `put` picks the wire format from the type of each field, and records and
 * containers recurse through it. For counted containers `putCount` writes the count and returns
 * the number it announced, and exactly that many items must follow, or the reader would take the
 * next field for an item. Any change to a layout here has to be made in WireReader too.
 */
#pragma once

#include <climits>
#include <cstddef>
#include <list>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "common/CGDateTime.h"
#include "common/SocketPackage.h"
#include "common/wire/WireList.h"
#include "common/wire/WireTraits.h"

namespace wire {

// Writes a field list into a SocketPackage. Writing cannot fail; a list longer than its count can express is
// cut to the largest count, so that the bytes always read back as written.
class WireWriter {
 public:
  static constexpr bool kReading = false;

  explicit WireWriter(SocketPackage* out) : m_out(out) {}

  template <class... Fields>
  bool operator()(Fields&&... fields) {
    (put(fields), ...);
    // Constant true, so that one `wireFields` template returning bool serves both directions.
    return true;
  }

 private:
  void put(bool v) { m_out->writeBool(v); }
  void put(char v) { m_out->writeByte(v); }
  void put(unsigned char v) { m_out->writeUByte(v); }
  void put(short v) { m_out->writeShort(v); }
  void put(unsigned short v) { m_out->writeUShort(v); }
  void put(int v) { m_out->writeInt(v); }
  void put(unsigned int v) { m_out->writeUInt(v); }
  void put(long long v) { m_out->writeINT64(v); }
  void put(unsigned long long v) { m_out->writeUINT64(v); }
  void put(float v) { m_out->writeFloat(v); }
  void put(double v) { m_out->writeDouble(v); }
  void put(const std::string& v) { m_out->writeString(v); }
  void put(const CGDateTime& v) { m_out->writeDateTime(v); }

  template <class T>
  std::enable_if_t<HasWireFields<T, WireWriter>::value> put(T& record) {
    record.wireFields(*this);
  }
  // Records are taken by non-const reference because `create` and `wireFields` need not be const.
  template <class T>
  std::enable_if_t<!HasWireFields<T, WireWriter>::value && HasCreate<T>::value> put(T& record) {
    record.create(m_out);
  }

  template <class T, std::size_t N>
  void put(T (&items)[N]) {
    for (T& item : items) put(item);
  }

  template <class T, class A>
  void put(std::vector<T, A>& items) {
    putCounted<CountWidth::I16>(items);
  }
  template <class T, class A>
  void put(std::list<T, A>& items) {
    putCounted<CountWidth::I16>(items);
  }
  template <class T, class C, class A>
  void put(std::set<T, C, A>& items) {
    putCounted<CountWidth::I16>(items);
  }

  template <class C, CountWidth W>
  void put(CountedList<C, W>& list) {
    putCounted<W>(list.items);
  }

  template <class M, class K, CountWidth W, OnDuplicate P>
  void put(KeyedList<M, K, W, P>& list) {
    // The loop runs on the announced count, not the map's size, so a capped map loses its last
    // entries in key order. The key is not written apart, since the value carries it.
    std::size_t n = putCount<W>(list.items.size());
    for (auto it = list.items.begin(); n > 0; ++it, --n) put(it->second);
  }

  template <class M, CountWidth W>
  void put(PairList<M, W>& list) {
    std::size_t n = putCount<W>(list.items.size());
    for (auto it = list.items.begin(); n > 0; ++it, --n) {
      // Map keys are const, while the record overloads need a mutable object, hence the copy.
      auto key = it->first;
      put(key);
      put(it->second);
    }
  }

  template <class F, class S>
  void put(SharedCountLists<F, S>& lists) {
    // The first list sets the count. With 3 items in the first and 2 in the second, the second is
    // padded with one default item; with 5 in the second, its last two are left out.
    std::size_t n = putCount<CountWidth::I16>(lists.first.size());
    putItems(lists.first, n);
    putItems(lists.second, n);
  }

  template <CountWidth W, class C>
  void putCounted(C& items) {
    // The argument is evaluated before `putItems` starts, which puts the count ahead of the items.
    putItems(items, putCount<W>(items.size()));
  }

  // Writes exactly n items: the container's first n, then default items where it holds fewer.
  template <class C>
  void putItems(C& items, std::size_t n) {
    for (auto it = items.begin(); n > 0 && it != items.end(); ++it, --n) putItem(*it);
    // Reached with n above 0 only for the second list of a `SharedCountLists`; the other callers
    // never ask for more than the container holds.
    for (; n > 0; --n) {
      typename C::value_type item{};
      put(item);
    }
  }

  template <class T>
  void putItem(T& item) {
    put(item);
  }
  // Set items are const; writers take their records by reference, so such an item is written from a copy.
  template <class T>
  void putItem(const T& item) {
    T copy = item;
    put(copy);
  }

  template <CountWidth W>
  std::size_t putCount(std::size_t size) {
    if constexpr (W == CountWidth::I16) {
      // 40000 items are cut to 32767. Without the cap the cast would give -25536, which the reader
      // rejects as a negative count.
      std::size_t n = size > SHRT_MAX ? SHRT_MAX : size;
      m_out->writeShort(static_cast<short>(n));
      return n;
    } else if constexpr (W == CountWidth::I32) {
      std::size_t n = size > INT_MAX ? INT_MAX : size;
      m_out->writeInt(static_cast<int>(n));
      return n;
    } else {
      std::size_t n = size > UINT_MAX ? UINT_MAX : size;
      m_out->writeUInt(static_cast<unsigned int>(n));
      return n;
    }
  }

  SocketPackage* m_out;
};

}  // namespace wire
