/*
 * Dispatches each field of a record to the `get` overload for its type, so the order of the calls
 * is the wire layout. Scalars come straight from the package, records are called back with this
 * reader or parse the same package themselves, and containers go through `getCount` and
 * `getItems`, which call `get` again for each element. Nested lists and records therefore recurse,
 * and a false from any depth ends the whole read.
 */
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/CGDateTime.h"
#include "common/SocketPackageIn.h"
#include "common/wire/WireList.h"
#include "common/wire/WireTraits.h"

namespace wire {

// Reads a field list from a SocketPackageIn, stopping at the first read that fails: fields read before it
// keep their new values, later ones keep theirs. A list is emptied before it is filled; its count is checked
// and nothing is reserved from it, so a bad count ends in a failed read, never in a large allocation.
class WireReader {
 public:
  static constexpr bool kReading = true;

  explicit WireReader(SocketPackageIn* in) : m_in(in) {}

  template <class... Fields>
  bool operator()(Fields&&... fields) {
    // The && fold runs left to right and stops at the first false. A temporary wrapper such as
    // `int32Counted(...)` is a named lvalue here, so it can bind to the non-const reference
    // overloads.
    return (get(fields) && ...);
  }

 private:
  // The declared type of a field picks its wire format; changing a member from short to int
  // changes the layout.
  bool get(bool& v) { return m_in->readBool(v, true); }
  bool get(char& v) { return m_in->readByte(v, true); }
  bool get(unsigned char& v) { return m_in->readUByte(v, true); }
  bool get(short& v) { return m_in->readShort(v, true); }
  bool get(unsigned short& v) { return m_in->readUShort(v, true); }
  bool get(int& v) { return m_in->readInt(v, true); }
  bool get(unsigned int& v) { return m_in->readUInt(v, true); }
  bool get(long long& v) { return m_in->readINT64(v, true); }
  bool get(unsigned long long& v) { return m_in->readUINT64(v, true); }
  bool get(float& v) { return m_in->readFloat(v, true); }
  bool get(double& v) { return m_in->readDouble(v, true); }
  bool get(std::string& v) { return m_in->readString(v, true); }
  bool get(CGDateTime& v) { return m_in->readDateTime(v, true); }

  // Records that have both `wireFields` and `parse`, as WIRE_IO gives them, come here; the
  // opposite condition on the next overload keeps the call unambiguous.
  template <class T>
  std::enable_if_t<HasWireFields<T, WireReader>::value, bool> get(T& record) {
    return record.wireFields(*this);
  }
  template <class T>
  std::enable_if_t<!HasWireFields<T, WireReader>::value && HasParse<T>::value, bool> get(T& record) {
    return record.parse(m_in) != 0;
  }

  template <class T, std::size_t N>
  bool get(T (&items)[N]) {
    for (T& item : items) {
      if (!get(item)) return false;
    }
    return true;
  }

  template <class T, class A>
  bool get(std::vector<T, A>& items) {
    return getCounted<CountWidth::I16>(items);
  }
  template <class T, class A>
  bool get(std::list<T, A>& items) {
    return getCounted<CountWidth::I16>(items);
  }
  template <class T, class C, class A>
  bool get(std::set<T, C, A>& items) {
    return getCounted<CountWidth::I16>(items);
  }

  template <class C, CountWidth W>
  bool get(CountedList<C, W>& list) {
    return getCounted<W>(list.items);
  }

  template <class M, class K, CountWidth W, OnDuplicate P>
  bool get(KeyedList<M, K, W, P>& list) {
    list.items.clear();
    std::size_t n = 0;
    if (!getCount<W>(n)) return false;
    for (; n > 0; --n) {
      typename M::mapped_type value{};
      if (!get(value)) return false;
      // The key is copied out first because the value holding it is moved into the map below.
      auto key = value.*list.key;
      // If the wire holds key 7 with A and then key 7 with B, `insert_or_assign` leaves B, while
      // `emplace` does nothing on the second and leaves A.
      if constexpr (P == OnDuplicate::KeepLast) {
        list.items.insert_or_assign(key, std::move(value));
      } else {
        list.items.emplace(key, std::move(value));
      }
    }
    return true;
  }

  template <class M, CountWidth W>
  bool get(PairList<M, W>& list) {
    list.items.clear();
    std::size_t n = 0;
    if (!getCount<W>(n)) return false;
    for (; n > 0; --n) {
      typename M::key_type key{};
      typename M::mapped_type value{};
      if (!get(key) || !get(value)) return false;
      list.items.emplace(key, std::move(value));
    }
    return true;
  }

  template <class F, class S>
  bool get(SharedCountLists<F, S>& lists) {
    lists.first.clear();
    lists.second.clear();
    std::size_t n = 0;
    // A count of 3 means three items of the first list, then three of the second.
    return getCount<CountWidth::I16>(n) && getItems(lists.first, n) && getItems(lists.second, n);
  }

  template <CountWidth W, class C>
  bool getCounted(C& items) {
    items.clear();
    std::size_t n = 0;
    return getCount<W>(n) && getItems(items, n);
  }

  template <class C>
  bool getItems(C& items, std::size_t n) {
    for (; n > 0; --n) {
      typename C::value_type item{};
      if (!get(item)) return false;
      // Inserting at the end appends to a vector or list and is only a hint for a set, which drops
      // duplicates: a set may end up smaller than n though all n items were consumed. An item
      // whose read failed is not inserted.
      items.insert(items.end(), std::move(item));
    }
    return true;
  }

  // A negative count fails like a short read.
  template <CountWidth W>
  bool getCount(std::size_t& n) {
    if constexpr (W == CountWidth::I16) {
      short count = 0;
      if (!get(count) || count < 0) return false;
      n = static_cast<std::size_t>(count);
    } else if constexpr (W == CountWidth::I32) {
      int count = 0;
      if (!get(count) || count < 0) return false;
      n = static_cast<std::size_t>(count);
    } else {
      // There is no sign to test here, so a huge count simply loops until the package runs out.
      unsigned int count = 0;
      if (!get(count)) return false;
      n = count;
    }
    return true;
  }

  SocketPackageIn* m_in;
};

}  // namespace wire
