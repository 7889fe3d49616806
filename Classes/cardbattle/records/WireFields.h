#pragma once

#include <limits>
#include <string>
#include <type_traits>

#include "common/CGDateTime.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"

namespace cardbattle {

// Each record lists its fields once, in wire order, in a static `Fields(self, visitor)`; the two visitors below turn
// that list into `create` and `parse`. The C++ type of a field fixes its width: long long int64, int i32, short i16,
// float f32, bool and unsigned char one byte, std::string a string, CGDateTime six i16. Nested records are visited
// through their own Fields, so an older form (`parseOld`) reaches every card of a nested list.
class WireWriter {
 public:
  static constexpr bool kWrites = true;

  explicit WireWriter(SocketPackage* package) : m_package(package) {}

  void field(const long long& v) { m_package->writeINT64(v); }
  void field(const int& v) { m_package->writeInt(v); }
  void field(const short& v) { m_package->writeShort(v); }
  void field(const float& v) { m_package->writeFloat(v); }
  void field(const bool& v) { m_package->writeBool(v); }
  void field(const unsigned char& v) { m_package->writeUByte(v); }
  void field(const std::string& v) { m_package->writeString(v); }
  void field(const CGDateTime& v) { m_package->writeDateTime(v); }

  template <class Record>
  void record(const Record& r) {
    Record::Fields(r, *this);
  }

  // A count of type Count, then the items; a list longer than Count can hold is cut. Returns the count written.
  template <class Count, class Container>
  int list(const Container& items) {
    size_t size = items.size();
    size_t limit = static_cast<size_t>(std::numeric_limits<Count>::max());
    Count count = static_cast<Count>(size < limit ? size : limit);
    field(count);
    size_t written = 0;
    for (const auto& item : items) {
      if (written++ == static_cast<size_t>(count)) break;
      item_(item);
    }
    return count;
  }

  bool oldForm() const { return false; }
  bool ok() const { return m_package != nullptr; }

 private:
  template <class Item>
  void item_(const Item& item) {
    if constexpr (std::is_arithmetic_v<Item>) {
      field(item);
    } else {
      record(item);
    }
  }

  SocketPackage* m_package;
};

class WireReader {
 public:
  static constexpr bool kWrites = false;
  // No list on the wire can hold more items than a whole message has bytes.
  static constexpr int kMaxListCount = SocketPackage::kMaxPackageSize;

  // `oldForm` reads the older 9-field card records.
  explicit WireReader(SocketPackageIn* package, bool oldForm = false)
      : m_package(package), m_ok(package != nullptr), m_oldForm(oldForm) {}

  void field(long long& v) { m_ok = m_ok && m_package->readINT64(v, true); }
  void field(int& v) { m_ok = m_ok && m_package->readInt(v, true); }
  void field(short& v) { m_ok = m_ok && m_package->readShort(v, true); }
  void field(float& v) { m_ok = m_ok && m_package->readFloat(v, true); }
  void field(bool& v) { m_ok = m_ok && m_package->readBool(v, true); }
  void field(unsigned char& v) { m_ok = m_ok && m_package->readUByte(v, true); }
  void field(std::string& v) { m_ok = m_ok && m_package->readString(v, true); }
  void field(CGDateTime& v) { m_ok = m_ok && m_package->readDateTime(v, true); }

  template <class Record>
  void record(Record& r) {
    if (m_ok) Record::Fields(r, *this);
  }

  // Empties the container, then reads a count of type Count and that many items. A negative or impossible count
  // fails the read; items are added one by one, so nothing is allocated from the count. Returns the count read, or
  // -1 when it could not be read.
  template <class Count, class Container>
  int list(Container& items) {
    items.clear();
    Count count = 0;
    field(count);
    if (!m_ok) return -1;
    if (count < 0 || static_cast<long long>(count) > kMaxListCount) {
      m_ok = false;
      return count;
    }
    for (Count i = 0; i < count && m_ok; ++i) {
      typename Container::value_type item{};
      if constexpr (std::is_arithmetic_v<typename Container::value_type>) {
        field(item);
      } else {
        record(item);
      }
      if (m_ok) items.push_back(item);
    }
    return count;
  }

  bool oldForm() const { return m_oldForm; }
  bool ok() const { return m_ok; }

 private:
  SocketPackageIn* m_package;
  bool m_ok;
  bool m_oldForm;
};

// create/parse of a record from its Fields.
template <class Record>
void WriteRecord(const Record& r, SocketPackage* package) {
  if (package == nullptr) return;
  WireWriter writer(package);
  Record::Fields(r, writer);
}

template <class Record>
int ReadRecord(Record& r, SocketPackageIn* package, bool oldForm = false) {
  WireReader reader(package, oldForm);
  if (reader.ok()) Record::Fields(r, reader);
  return reader.ok() ? 1 : 0;
}

}  // namespace cardbattle
