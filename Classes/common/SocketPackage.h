#pragma once

#include <cstddef>
#include <string>

class CGDateTime;

// Growing little-endian write buffer of the wire encoding; readyToSend turns the written message into a frame:
// the 4-byte tag, the u32 length of the zlib payload, the payload.
class SocketPackage {
 public:
  static constexpr int kMaxPackageSize = 102400;
  static constexpr int kMaxStringLength = 32767;

  SocketPackage() = default;
  SocketPackage(const SocketPackage& other);
  SocketPackage& operator=(const SocketPackage& other);
  SocketPackage(SocketPackage&& other) noexcept;
  SocketPackage& operator=(SocketPackage&& other) noexcept;
  ~SocketPackage();

  // Makes room for n more bytes; false (nothing changes) for a negative n or a size past what an int holds.
  bool checkLength(int n);

  bool writeByte(char v);
  bool writeUByte(unsigned char v);
  bool writeBool(bool v);
  bool writeShort(short v);
  bool writeUShort(unsigned short v);
  bool writeInt(int v);
  bool writeUInt(unsigned int v);
  // long travels as 32 bits.
  bool writeLONG(long v);
  bool writeULONG(unsigned long v);
  bool writeINT64(long long v);
  bool writeUINT64(unsigned long long v);
  bool writeFloat(float v);
  bool writeDouble(double v);
  // Six i16: year, month, day, hour, minute, second.
  bool writeDateTime(const CGDateTime& v);
  // i16 byte length, then the bytes. A null pointer writes nothing; a text past kMaxStringLength bytes is
  // logged and cut to that length (false), so what follows still reads back.
  bool writeString(const char* v);
  bool writeString(const std::string& v);
  bool write(const void* data, int length);

  // Replaces the written message by its frame. On a compression failure ("compress failed") the package is
  // left empty and false is returned, so no unframed bytes can be sent.
  bool readyToSend(const char* tag);

  // zlib `compress` semantics (zlib stream, default level) on a reused stream.
  static bool compressData(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen);

  int getLength() const { return m_length; }
  char* getBuffer() { return m_buffer; }
  const char* getBuffer() const { return m_buffer; }
  short getCode() const { return m_code; }
  void setCode(short code) { m_code = code; }

 private:
  bool append(const void* data, int n);
  bool writeText(const char* text, size_t length);
  template <class T>
  bool appendLittleEndian(T value);

  short m_code = 0;
  char* m_buffer = nullptr;
  int m_capacity = 0;
  int m_length = 0;
};
