/*
 * Builds an outgoing message in a heap buffer owned by the object and turns it into a compressed
 * frame. The typed writers end in append, which asks checkLength for room, copies the bytes and
 * advances m_length; m_capacity tells how much is allocated. After the last write, readyToSend
 * compresses the buffer into the thread's scratch area and rebuilds it as a frame, so later writes
 * would land behind the payload.
 */
#include "common/SocketPackage.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/CGDateTime.h"
#include "common/GameCommon.h"
#include "common/WireBytes.h"
#include "common/ZlibCodec.h"

static_assert(ZlibCodec::kScratchSize >= SocketPackage::kMaxPackageSize, "the frame codec copies whole packages");

SocketPackage::SocketPackage(const SocketPackage& other) : m_code(other.m_code) {
  // The copy allocates its own buffer, sized by its length rather than by the other's capacity; an
  // empty package stays without a buffer.
  if (other.m_length > 0 && checkLength(other.m_length)) append(other.m_buffer, other.m_length);
}

SocketPackage& SocketPackage::operator=(const SocketPackage& other) {
  if (this != &other) {
    // The copy is made before the old buffer is given up, so an allocation that throws leaves this
    // package as it was.
    SocketPackage copy(other);
    *this = std::move(copy);
  }
  return *this;
}

SocketPackage::SocketPackage(SocketPackage&& other) noexcept
    : m_code(other.m_code),
      m_buffer(std::exchange(other.m_buffer, nullptr)),
      m_capacity(std::exchange(other.m_capacity, 0)),
      m_length(std::exchange(other.m_length, 0)) {}

SocketPackage& SocketPackage::operator=(SocketPackage&& other) noexcept {
  if (this != &other) {
    delete[] m_buffer;
    m_code = other.m_code;
    m_buffer = std::exchange(other.m_buffer, nullptr);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_length = std::exchange(other.m_length, 0);
  }
  return *this;
}

SocketPackage::~SocketPackage() { delete[] m_buffer; }

bool SocketPackage::checkLength(int n) {
  // The limit is written as a subtraction because m_length + n + 1024 could overflow an int.
  if (n < 0 || n > INT_MAX - 1024 - m_length) return false;
  if (m_length + n <= m_capacity) return true;
  // The spare 1024 bytes keep small writes from reallocating each time: a first write of 10 bytes
  // allocates 1034. Growth moves the data, so a pointer taken from getBuffer earlier is then
  // invalid.
  int capacity = m_length + n + 1024;
  char* grown = new char[capacity];
  if (m_length > 0) std::memcpy(grown, m_buffer, m_length);
  delete[] m_buffer;
  m_buffer = grown;
  m_capacity = capacity;
  // Passing the limit is logged but does not fail the write.
  if (m_capacity > kMaxPackageSize) GameCommon::GameLog("Package is too long !!!!!");
  return true;
}

bool SocketPackage::append(const void* data, int n) {
  if (!checkLength(n)) return false;
  if (n > 0) std::memcpy(m_buffer + m_length, data, n);
  m_length += n;
  return true;
}

template <class T>
bool SocketPackage::appendLittleEndian(T value) {
  unsigned char bytes[sizeof(T)];
  WireBytes::store(bytes, value);
  return append(bytes, sizeof(T));
}

bool SocketPackage::writeByte(char v) { return append(&v, 1); }
bool SocketPackage::writeUByte(unsigned char v) { return append(&v, 1); }
bool SocketPackage::writeBool(bool v) { return writeUByte(v ? 1 : 0); }
bool SocketPackage::writeShort(short v) { return appendLittleEndian<int16_t>(v); }
bool SocketPackage::writeUShort(unsigned short v) { return appendLittleEndian<uint16_t>(v); }
bool SocketPackage::writeInt(int v) { return appendLittleEndian<int32_t>(v); }
bool SocketPackage::writeUInt(unsigned int v) { return appendLittleEndian<uint32_t>(v); }
bool SocketPackage::writeLONG(long v) { return appendLittleEndian<int32_t>(static_cast<int32_t>(v)); }
bool SocketPackage::writeULONG(unsigned long v) { return appendLittleEndian<uint32_t>(static_cast<uint32_t>(v)); }
bool SocketPackage::writeINT64(long long v) { return appendLittleEndian<int64_t>(v); }
bool SocketPackage::writeUINT64(unsigned long long v) { return appendLittleEndian<uint64_t>(v); }
bool SocketPackage::writeFloat(float v) { return appendLittleEndian<float>(v); }
bool SocketPackage::writeDouble(double v) { return appendLittleEndian<double>(v); }

bool SocketPackage::writeDateTime(const CGDateTime& v) {
  unsigned char bytes[12];
  const short fields[6] = {v.m_year, v.m_month, v.m_day, v.m_hour, v.m_minute, v.m_second};
  // Fields are stored one by one, which fixes their order and byte layout whatever the layout of
  // CGDateTime; weekday and day of year are not sent.
  for (int i = 0; i < 6; ++i) WireBytes::store<int16_t>(bytes + 2 * i, fields[i]);
  return append(bytes, sizeof bytes);
}

bool SocketPackage::writeString(const char* v) { return v ? writeText(v, std::strlen(v)) : false; }

bool SocketPackage::writeString(const std::string& v) { return writeText(v.data(), v.size()); }

bool SocketPackage::writeText(const char* text, size_t length) {
  bool whole = length <= static_cast<size_t>(kMaxStringLength);
  if (!whole) {
    GameCommon::GameLog("writeString: %zu bytes cut to %d", length, kMaxStringLength);
    length = kMaxStringLength;
  }
  // Room for prefix and text is made at once, so neither append below can fail and leave a length
  // without its text.
  if (!checkLength(2 + static_cast<int>(length))) return false;
  appendLittleEndian<int16_t>(static_cast<int16_t>(length));
  append(text, static_cast<int>(length));
  return whole;
}

bool SocketPackage::write(const void* data, int length) {
  if (length < 0 || (!data && length > 0)) return false;
  return append(data, length);
}

bool SocketPackage::compressData(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen) {
  unsigned long outLength = *destLen;
  if (!ZlibCodec::compress(dest, &outLength, src, srcLen)) {
    GameCommon::GameLog("compress failed");
    return false;
  }
  *destLen = outLength;
  if (outLength > srcLen) GameCommon::GameLog("compress length lose: %d", static_cast<int>(outLength - srcLen));
  return true;
}

bool SocketPackage::readyToSend(const char* tag) {
  size_t tagLength = tag ? std::strlen(tag) : 0;
  char* scratch = ZlibCodec::scratch();
  // Holds the capacity of the scratch area on entry to compressData and the payload size
  // afterwards.
  unsigned long compressedLength = kMaxPackageSize;
  // An empty package may have no buffer, so an empty literal stands for its source and a valid
  // frame still results. A tag over 64 bytes fails like a compression error.
  if (tagLength > 64 || !compressData(scratch, &compressedLength, m_buffer ? m_buffer : "", m_length)) {
    m_length = 0;
    return false;
  }
  // Resetting the length is possible only now that the message has been compressed out of
  // m_buffer. With a 4-byte tag and 100 compressed bytes the frame takes 4 + 4 + 100 = 108 bytes.
  m_length = 0;
  append(tag, static_cast<int>(tagLength));
  appendLittleEndian<uint32_t>(static_cast<uint32_t>(compressedLength));
  append(scratch, static_cast<int>(compressedLength));
  return true;
}
