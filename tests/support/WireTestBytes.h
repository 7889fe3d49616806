#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"

namespace testsupport {

// The bytes a record writes with create(SocketPackage*).
template <class Record>
std::string WireBytesOf(Record record) {
  SocketPackage package;
  record.create(&package);
  return std::string(package.getBuffer() ? package.getBuffer() : "",
                     static_cast<size_t>(package.getLength()));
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

// The bytes of hex text, two digits a byte. Blanks, line breaks and '|' may stand between the bytes to show
// the fields; any other character is a mistake in the test and gives no bytes at all.
inline std::string HexBytes(const std::string& hex) {
  std::string bytes;
  int high = -1;
  for (char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
      if (high >= 0) return "";
      continue;
    }
    if (!std::isxdigit(static_cast<unsigned char>(c))) return "";
    int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + digit));
      high = -1;
    }
  }
  return high >= 0 ? "" : bytes;
}

// Hex text of bytes, for failure messages.
inline std::string HexOf(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// Placed after the bytes under test: reading it right after the record shows that the record took them all.
constexpr int kAfterRecordMarker = 0x5A5A1234;

// Reads `record` from bytes written out by hand: the read must succeed, take exactly those bytes and write
// them back unchanged.
template <class Record>
::testing::AssertionResult ReadsExactly(const std::string& bytes, Record& record) {
  if (bytes.empty()) return ::testing::AssertionFailure() << "no bytes (is the hex text well formed?)";
  SocketPackage input;
  input.write(bytes.data(), static_cast<int>(bytes.size()));
  input.writeInt(kAfterRecordMarker);
  SocketPackageIn in(input.getBuffer(), static_cast<unsigned long>(input.getLength()), 0);
  if (record.parse(&in) != 1) return ::testing::AssertionFailure() << "parse failed";
  int marker = 0;
  if (!in.readInt(marker) || marker != kAfterRecordMarker) {
    return ::testing::AssertionFailure() << "parse did not stop at the end of the bytes";
  }
  std::string written = WireBytesOf(record);
  if (written != bytes) {
    return ::testing::AssertionFailure()
           << "writes back\n  " << HexOf(written) << "\ninstead of\n  " << HexOf(bytes);
  }
  return ::testing::AssertionSuccess();
}

// One record read from bytes written out by hand, and the checks of its fields by value.
struct FixedBytesCase {
  std::string name;
  std::string hex;
  std::function<void(const std::string& bytes)> readAndCheck;
};

template <class Record>
FixedBytesCase FixedBytes(std::string name, std::string hex, std::function<void(const Record&)> check) {
  return {std::move(name), std::move(hex), [check](const std::string& bytes) {
            Record record;
            ASSERT_TRUE(ReadsExactly(bytes, record));
            check(record);
          }};
}

inline void RunFixedBytesCases(const std::vector<FixedBytesCase>& cases) {
  for (const FixedBytesCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.readAndCheck(HexBytes(c.hex));
  }
}

}  // namespace testsupport
