/*
 * Takes received or raw bytes into a fixed buffer and hands them out as typed values from
 * m_position up to m_size. A frame passes through checkHead, inflatePayload and finishHead, which
 * leaves the inflated message behind the 8 head bytes and the position after the protocol code.
 * Raw bytes start at position 0 and are inflated only if readHead is called. Bytes of m_buffer
 * beyond m_size have no meaning, so reads must pass has first.
 */
#include "common/SocketPackageIn.h"

#include <cstdint>
#include <cstring>

#include "common/CGDateTime.h"
#include "common/GameCommon.h"
#include "common/WireBytes.h"
#include "common/ZlibCodec.h"

static_assert(ZlibCodec::kScratchSize >= SocketPackageIn::kMaxPackageSize, "the frame codec copies whole packages");

namespace {

void logEof() { GameCommon::GameLog("PackageIn EOF   "); }

}  // namespace

SocketPackageIn::SocketPackageIn(const char* data, unsigned long length, int) {
  if (length > static_cast<unsigned long>(kMaxPackageSize)) {
    GameCommon::GameLog("SocketPackageIn size over");
    return;
  }
  if (!data) return;
  if (length > 0) std::memcpy(m_buffer, data, length);
  m_size = static_cast<int>(length);
}

// Inflates straight from the caller's bytes: the same outcome as copying them and reading the head.
SocketPackageIn::SocketPackageIn(const char* data, unsigned long length) {
  if (length > static_cast<unsigned long>(kMaxPackageSize)) {
    GameCommon::GameLog("SocketPackageIn size over");
    return;
  }
  if (!data) return;
  unsigned int declared = 0;
  // The payload is inflated from the caller's memory, so `data` must not overlap m_buffer; the
  // head is copied once the frame has proved good.
  bool ok = checkHead(data, static_cast<int>(length), declared) && inflatePayload(data + kHeadSize, declared);
  if (ok) std::memcpy(m_buffer, data, kHeadSize);
  finishHead(ok);
}

bool SocketPackageIn::readHead(unsigned long& payloadLength) {
  unsigned int declared = 0;
  bool ok = checkHead(m_buffer, m_size, declared);
  if (ok) {
    payloadLength = declared;
    // Inflating writes to the place where the compressed bytes lie, so they are moved to the
    // scratch area first.
    char* compressed = ZlibCodec::scratch();
    std::memcpy(compressed, m_buffer + kHeadSize, declared);
    ok = inflatePayload(compressed, declared);
  } else if (m_size >= kHeadSize) {
    // When the head was complete but its length was refused, the caller still learns the declared
    // length; with fewer than 8 bytes payloadLength is left alone.
    payloadLength = declared;
  }
  return finishHead(ok);
}

bool SocketPackageIn::checkHead(const char* frame, int size, unsigned int& declared) {
  if (size < kHeadSize) {
    logEof();
    return false;
  }
  declared = WireBytes::load<uint32_t>(reinterpret_cast<const unsigned char*>(frame) + 4);
  // The sum is taken in 64 bits because in 32 bits a declared 0xFFFFFFFF plus 8 would wrap to 7
  // and pass. Once past this check the length also fits the int cast below.
  if (static_cast<uint64_t>(declared) + kHeadSize > static_cast<uint64_t>(kMaxPackageSize)) {
    GameCommon::GameLog("packageIn size over");
    return false;
  }
  // A declared length of 100 needs at least 108 bytes; bytes beyond the payload are ignored.
  if (static_cast<int>(declared) + kHeadSize > size) {
    GameCommon::GameLog("packageIn length %u over the %d bytes received", declared, size - kHeadSize);
    return false;
  }
  return true;
}

bool SocketPackageIn::inflatePayload(const char* payload, unsigned int length) {
  // Output may fill what remains after the head, 102400 - 8 = 102392 bytes; a larger message fails
  // to inflate.
  unsigned long inflated = kMaxPackageSize - kHeadSize;
  if (!uncompressData(m_buffer + kHeadSize, &inflated, payload, length)) return false;
  m_size = kHeadSize + static_cast<int>(inflated);
  return true;
}

bool SocketPackageIn::finishHead(bool inflated) {
  if (!inflated) {
    // Nothing of a bad frame may be parsed.
    m_size = 0;
    m_position = 0;
    return false;
  }
  m_position = kHeadSize;
  // A payload of 0 or 1 byte is accepted without a code, and m_code keeps its value. Otherwise
  // readShort moves the position from 8 to 10, where the message's fields begin.
  return m_size - kHeadSize < 2 || readShort(m_code);
}

bool SocketPackageIn::has(long long n) const {
  // The sum is computed as long long, so a large n cannot overflow it; a negative n, such as the
  // -1 from hasText, fails.
  if (n >= 0 && m_position + n <= m_size) return true;
  logEof();
  return false;
}

bool SocketPackageIn::hasText(short length) const { return has(length < 0 ? -1 : 2LL + length); }

template <class T>
bool SocketPackageIn::readLittleEndian(T& v, bool move) {
  if (!has(sizeof(T))) return false;
  v = WireBytes::load<T>(reinterpret_cast<const unsigned char*>(m_buffer + m_position));
  if (move) m_position += sizeof(T);
  return true;
}

bool SocketPackageIn::readByte(char& v, bool move) { return readLittleEndian(v, move); }
bool SocketPackageIn::readUByte(unsigned char& v, bool move) { return readLittleEndian(v, move); }

bool SocketPackageIn::readBool(bool& v, bool move) {
  unsigned char byte = 0;
  if (!readUByte(byte, move)) return false;
  v = byte != 0;
  return true;
}

bool SocketPackageIn::readShort(short& v, bool move) { return readLittleEndian(v, move); }
bool SocketPackageIn::readUShort(unsigned short& v, bool move) { return readLittleEndian(v, move); }
bool SocketPackageIn::readInt(int& v, bool move) { return readLittleEndian(v, move); }
bool SocketPackageIn::readUInt(unsigned int& v, bool move) { return readLittleEndian(v, move); }

bool SocketPackageIn::readLONG(long& v, bool move) {
  int32_t value = 0;
  // Reading through a 32-bit value takes 4 bytes from the wire even where long has 8, and keeps
  // the sign.
  if (!readLittleEndian(value, move)) return false;
  v = value;
  return true;
}

bool SocketPackageIn::readULONG(unsigned long& v, bool move) {
  uint32_t value = 0;
  if (!readLittleEndian(value, move)) return false;
  v = value;
  return true;
}

bool SocketPackageIn::readINT64(long long& v, bool move) { return readLittleEndian(v, move); }
bool SocketPackageIn::readUINT64(unsigned long long& v, bool move) { return readLittleEndian(v, move); }
bool SocketPackageIn::readFloat(float& v, bool move) { return readLittleEndian(v, move); }
bool SocketPackageIn::readDouble(double& v, bool move) { return readLittleEndian(v, move); }

bool SocketPackageIn::readDateTime(CGDateTime& v, bool move) {
  if (!has(12)) return false;
  const unsigned char* at = reinterpret_cast<const unsigned char*>(m_buffer + m_position);
  CGDateTime value;
  short* fields[6] = {&value.m_year, &value.m_month, &value.m_day, &value.m_hour, &value.m_minute, &value.m_second};
  for (int i = 0; i < 6; ++i) *fields[i] = WireBytes::load<int16_t>(at + 2 * i);
  // The weekday and day of year are not on the wire, so the caller's values are carried over and
  // remain when the date is not normalised below.
  value.m_wday = v.m_wday;
  value.m_yday = v.m_yday;
  int64_t seconds = value.GetTime_t();
  if (seconds >= 0) value.SetTime_t(seconds);
  v = value;
  if (move) m_position += 12;
  return true;
}

bool SocketPackageIn::readString(std::string& v, bool move) {
  short length = 0;
  // The length is only peeked, so a missing text leaves the position before its prefix and the
  // read can be repeated.
  if (!readShort(length, false) || !hasText(length)) return false;
  v.assign(m_buffer + m_position + 2, length);
  if (move) m_position += 2 + length;
  return true;
}

bool SocketPackageIn::readString(char* dest, short& length, bool move) {
  if (!dest) return false;
  short textLength = 0;
  if (!readShort(textLength, false) || !hasText(textLength)) return false;
  // The terminator needs a byte too: a text of 5 bytes requires a capacity of 6. On failure
  // `length` still holds the capacity.
  if (textLength + 1 > length) {
    GameCommon::GameLog("readString: %d bytes do not fit a buffer of %d", textLength, length);
    return false;
  }
  std::memcpy(dest, m_buffer + m_position + 2, textLength);
  dest[textLength] = '\0';
  length = textLength;
  if (move) m_position += 2 + textLength;
  return true;
}

bool SocketPackageIn::read(void* dest, int length, bool move) {
  if (length < 0 || (!dest && length > 0) || !has(length)) return false;
  if (length > 0) std::memcpy(dest, m_buffer + m_position, length);
  if (move) m_position += length;
  return true;
}

bool SocketPackageIn::uncompressData(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen) {
  unsigned long outLength = *destLen;
  if (!ZlibCodec::uncompress(dest, &outLength, src, srcLen)) {
    GameCommon::GameLog("uncompress failed");
    return false;
  }
  *destLen = outLength;
  // Output smaller than its input is logged only; the call still succeeds.
  if (outLength < srcLen) GameCommon::GameLog("uncompress length lose: %d", static_cast<int>(srcLen - outLength));
  return true;
}
