#pragma once

#include <string>

class CGDateTime;

// Bounded read buffer of the wire encoding (at most kMaxPackageSize bytes, held inside the object). Every read
// checks that its bytes are there, copies them and moves on only when `move` is true (false peeks); a short
// read logs "PackageIn EOF   ", returns false and leaves the output and the position unchanged.
class SocketPackageIn {
 public:
  static constexpr int kMaxPackageSize = 102400;
  static constexpr int kHeadSize = 8;

  // Empty: every read fails.
  SocketPackageIn() = default;
  // Raw bytes (local files, scripts). More than kMaxPackageSize bytes logs "SocketPackageIn size over" and
  // leaves the package empty.
  SocketPackageIn(const char* data, unsigned long length, int raw);
  // A received frame, read as by readHead (its result shows as failing reads afterwards).
  SocketPackageIn(const char* data, unsigned long length);

  // Reads the frame head from offset 0: the 4-byte tag (ignored) and the u32 payload length, which must fit
  // the buffer and the bytes received; inflates the payload in place and reads the protocol code when the
  // payload holds at least 2 bytes. A bad frame (short head, a length past the limit or past the bytes
  // received, a payload that does not inflate) fails and leaves nothing to read.
  bool readHead(unsigned long& payloadLength);

  bool readByte(char& v, bool move = true);
  bool readUByte(unsigned char& v, bool move = true);
  // True when the byte is not 0.
  bool readBool(bool& v, bool move = true);
  bool readShort(short& v, bool move = true);
  bool readUShort(unsigned short& v, bool move = true);
  bool readInt(int& v, bool move = true);
  bool readUInt(unsigned int& v, bool move = true);
  // long travels as 32 bits.
  bool readLONG(long& v, bool move = true);
  bool readULONG(unsigned long& v, bool move = true);
  bool readINT64(long long& v, bool move = true);
  bool readUINT64(unsigned long long& v, bool move = true);
  bool readFloat(float& v, bool move = true);
  bool readDouble(double& v, bool move = true);
  // Six i16; a date that converts to a time of 0 or more is normalised (weekday and day of year filled).
  bool readDateTime(CGDateTime& v, bool move = true);
  // i16 byte length, then the bytes; a negative length fails like a short read.
  bool readString(std::string& v, bool move = true);
  // Into a caller's buffer: on entry `length` is the capacity of `dest` in bytes, on success the text's length.
  // The text is terminated with a zero byte; a text that does not fit (length + 1 > capacity) fails and copies
  // nothing; a null `dest` fails without reading.
  bool readString(char* dest, short& length, bool move = true);
  bool read(void* dest, int length, bool move = true);

  // zlib `uncompress` semantics (a complete zlib stream into at most *destLen bytes) on a reused stream.
  static bool uncompressData(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen);

  int getLength() const { return m_size; }
  char* getBuffer() { return m_buffer; }
  const char* getBuffer() const { return m_buffer; }
  short getCode() const { return m_code; }
  void setCode(short code) { m_code = code; }

 private:
  // Validates a frame head against the `size` bytes that hold the frame.
  static bool checkHead(const char* frame, int size, unsigned int& declared);
  bool inflatePayload(const char* payload, unsigned int length);
  bool finishHead(bool inflated);
  bool has(long long n) const;
  // A string's length prefix and bytes; a negative length fails like a short read.
  bool hasText(short length) const;
  template <class T>
  bool readLittleEndian(T& v, bool move);

  short m_code = 0;
  int m_size = 0;
  int m_position = 0;
  char m_buffer[kMaxPackageSize];
};
