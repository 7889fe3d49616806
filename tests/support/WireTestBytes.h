#pragma once

#include <memory>
#include <string>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"

namespace testsupport {

// The bytes a record writes with create(SocketPackage*).
template <class Record>
std::string WireBytesOf(Record record) {
  SocketPackage package;
  record.create(&package);
  return std::string(package.getBuffer() ? package.getBuffer() : "", static_cast<size_t>(package.getLength()));
}

// A raw reader over `bytes` (kept on the heap: the reader holds its whole buffer).
inline std::unique_ptr<SocketPackageIn> WireReaderOf(const std::string& bytes) {
  return std::make_unique<SocketPackageIn>(bytes.data(), bytes.size(), 0);
}

// Little-endian bytes of an integer of N bytes.
template <int N>
std::string LittleEndian(long long value) {
  std::string bytes;
  for (int i = 0; i < N; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

}  // namespace testsupport
