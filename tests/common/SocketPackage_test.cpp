/*
 * Checks the byte format of the writers, the buffer's growth and limits, and the compressed frame,
 * by comparing stored bytes or reading them back through SocketPackageIn. Values lie back to back
 * with no type marks, so they have to be read in the order they were written. Before readyToSend
 * the buffer holds the plain values; afterwards it holds a tag, a length and the compressed
 * values.
 */
#include "common/SocketPackage.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "common/CGDateTime.h"
#include "common/SocketPackageIn.h"
#include "support/LogCapture.h"

namespace {

// With nothing written the buffer is null and the length 0. Adding 0 to null is allowed, so this
// gives an empty vector, as the null C string case needs.
std::vector<unsigned char> bytesOf(const SocketPackage& package) {
  const unsigned char* at = reinterpret_cast<const unsigned char*>(package.getBuffer());
  return std::vector<unsigned char>(at, at + package.getLength());
}

struct EncodingCase {
  const char* name;
  std::function<void(SocketPackage&)> write;
  std::vector<unsigned char> bytes;
};

TEST(SocketPackage, EncodesEachValueLittleEndian) {
  CGDateTime date;
  date.m_year = 2014;
  date.m_month = 3;
  date.m_day = 7;
  date.m_hour = 9;
  date.m_minute = 5;
  date.m_second = 0;
  date.m_wday = 4;  // not written
  // Low byte first: 2014 is 0x07DE and goes out as DE 07. A long takes four bytes even where the
  // C++ type has eight. A string is a two-byte length and its characters without a terminator, so
  // an empty one still costs two bytes.
  const std::vector<EncodingCase> cases = {
      {"byte", [](SocketPackage& p) { p.writeByte(-2); }, {0xFE}},
      {"ubyte", [](SocketPackage& p) { p.writeUByte(200); }, {0xC8}},
      {"bool true", [](SocketPackage& p) { p.writeBool(true); }, {0x01}},
      {"bool false", [](SocketPackage& p) { p.writeBool(false); }, {0x00}},
      {"short", [](SocketPackage& p) { p.writeShort(-2); }, {0xFE, 0xFF}},
      {"ushort", [](SocketPackage& p) { p.writeUShort(0x1234); }, {0x34, 0x12}},
      {"int", [](SocketPackage& p) { p.writeInt(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
      {"uint", [](SocketPackage& p) { p.writeUInt(0xFFFFFFFEu); }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"long is 32 bits", [](SocketPackage& p) { p.writeLONG(-1L); }, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"ulong is 32 bits", [](SocketPackage& p) { p.writeULONG(0x0A0B0C0DUL); }, {0x0D, 0x0C, 0x0B, 0x0A}},
      {"int64", [](SocketPackage& p) { p.writeINT64(0x0102030405060708LL); },
       {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
      {"uint64", [](SocketPackage& p) { p.writeUINT64(~0ULL); }, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"float", [](SocketPackage& p) { p.writeFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
      {"double", [](SocketPackage& p) { p.writeDouble(-2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
      {"date-time", [&](SocketPackage& p) { p.writeDateTime(date); },
       {0xDE, 0x07, 0x03, 0x00, 0x07, 0x00, 0x09, 0x00, 0x05, 0x00, 0x00, 0x00}},
      {"string", [](SocketPackage& p) { p.writeString(std::string("ab")); }, {0x02, 0x00, 'a', 'b'}},
      {"C string", [](SocketPackage& p) { p.writeString("xyz"); }, {0x03, 0x00, 'x', 'y', 'z'}},
      {"empty string", [](SocketPackage& p) { p.writeString(""); }, {0x00, 0x00}},
      {"null C string writes nothing", [](SocketPackage& p) { p.writeString(static_cast<const char*>(nullptr)); }, {}},
      {"raw bytes", [](SocketPackage& p) { p.write("\x01\x02", 2); }, {0x01, 0x02}},
  };
  for (const EncodingCase& c : cases) {
    SocketPackage package;
    c.write(package);
    EXPECT_EQ(bytesOf(package), c.bytes) << c.name;
  }
}

TEST(SocketPackage, EveryWriterReadsBackWithItsReader) {
  SocketPackage out;
  CGDateTime date;
  date.SetTime_Str("2014-3-7-9-5-0");
  out.writeByte('q');
  out.writeUByte(250);
  out.writeBool(true);
  out.writeShort(-12345);
  out.writeUShort(54321);
  out.writeInt(-7);
  out.writeUInt(4000000000u);
  out.writeLONG(-99);
  out.writeULONG(3000000000UL);
  out.writeINT64(-1234567890123LL);
  out.writeUINT64(18000000000000000000ULL);
  out.writeFloat(3.5f);
  out.writeDouble(1e300);
  out.writeDateTime(date);
  out.writeString(std::string("hello"));
  out.write("raw", 3);

  // With the third argument given, the reader takes the bytes as they stand, without a frame
  // around them.
  SocketPackageIn in(out.getBuffer(), out.getLength(), 0);
  char c = 0;
  unsigned char uc = 0;
  bool b = false;
  short s = 0;
  unsigned short us = 0;
  int i = 0;
  unsigned int ui = 0;
  long l = 0;
  unsigned long ul = 0;
  long long ll = 0;
  unsigned long long ull = 0;
  float f = 0;
  double d = 0;
  CGDateTime readDate;
  std::string text;
  char raw[3] = {};
  // The chain runs left to right and stops at the first failure, so its order has to match the
  // writes above.
  ASSERT_TRUE(in.readByte(c) && in.readUByte(uc) && in.readBool(b) && in.readShort(s) && in.readUShort(us) &&
              in.readInt(i) && in.readUInt(ui) && in.readLONG(l) && in.readULONG(ul) && in.readINT64(ll) &&
              in.readUINT64(ull) && in.readFloat(f) && in.readDouble(d) && in.readDateTime(readDate) &&
              in.readString(text) && in.read(raw, 3));
  EXPECT_EQ(c, 'q');
  EXPECT_EQ(uc, 250);
  EXPECT_TRUE(b);
  EXPECT_EQ(s, -12345);
  EXPECT_EQ(us, 54321);
  EXPECT_EQ(i, -7);
  EXPECT_EQ(ui, 4000000000u);
  EXPECT_EQ(l, -99);
  EXPECT_EQ(ul, 3000000000UL);
  EXPECT_EQ(ll, -1234567890123LL);
  EXPECT_EQ(ull, 18000000000000000000ULL);
  EXPECT_EQ(f, 3.5f);
  EXPECT_EQ(d, 1e300);
  EXPECT_TRUE(readDate.isEquel(date));
  // The weekday is not among the bytes sent, so the reading side has to supply it: 7 March 2014
  // was a Friday, which is 4 when Monday counts as 0.
  EXPECT_EQ(readDate.m_wday, 4);
  EXPECT_EQ(text, "hello");
  EXPECT_EQ(std::string(raw, 3), "raw");
  EXPECT_FALSE(in.readByte(c));
}

TEST(SocketPackage, GrowsByTheNeedPlus1024AndWarnsPastTheLimit) {
  testsupport::LogCapture log;
  SocketPackage package;
  EXPECT_EQ(package.getBuffer(), nullptr);
  // The first write gets room for 101000 + 1024 = 102024 bytes. The next 2000 bring the total to
  // 103000, which no longer fits, and the warning appears with that second growth.
  std::vector<char> block(101000, 'x');
  package.write(block.data(), static_cast<int>(block.size()));
  EXPECT_FALSE(log.contains("Package is too long !!!!!"));  // capacity 102024
  package.write(block.data(), 2000);
  EXPECT_TRUE(log.contains("Package is too long !!!!!"));
  EXPECT_EQ(package.getLength(), 103000);  // a warning only
}

TEST(SocketPackage, RefusesNegativeLengths) {
  SocketPackage package;
  EXPECT_FALSE(package.checkLength(-1));
  EXPECT_FALSE(package.write("abc", -3));
  EXPECT_EQ(package.getLength(), 0);
}

TEST(SocketPackage, CutsAStringPastTheLengthFieldSoTheRestStillReads) {
  testsupport::LogCapture log;
  SocketPackage package;
  // The length field is a signed 16-bit number, so 32767 characters fit. The call returns false
  // for the 7233 it drops but stores a matching length, which puts the next int at offset 2 +
  // 32767, where the reader looks for it.
  EXPECT_FALSE(package.writeString(std::string(40000, 'a')));
  package.writeInt(77);
  SocketPackageIn in(package.getBuffer(), package.getLength(), 0);
  std::string text;
  int after = 0;
  ASSERT_TRUE(in.readString(text));
  EXPECT_EQ(text.size(), 32767u);
  ASSERT_TRUE(in.readInt(after));
  EXPECT_EQ(after, 77);
}

TEST(SocketPackage, CopyKeepsItsOwnBytes) {
  SocketPackage original;
  original.setCode(42);
  original.writeInt(1);
  SocketPackage copy(original);
  // This takes the original to 8 bytes; the copy made before it must stay at 4.
  original.writeInt(2);
  EXPECT_EQ(copy.getLength(), 4);
  EXPECT_EQ(copy.getCode(), 42);
  SocketPackage moved(std::move(copy));
  EXPECT_EQ(moved.getLength(), 4);
  copy = moved;
  EXPECT_EQ(bytesOf(copy), bytesOf(moved));
}

std::string plainCompress(const std::string& bytes) {
  std::vector<Bytef> out(compressBound(bytes.size()));
  // Goes in as the room available, which compressBound makes enough for the worst case, and comes
  // back as the size used.
  uLongf length = out.size();
  EXPECT_EQ(compress(out.data(), &length, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()), Z_OK);
  return std::string(reinterpret_cast<char*>(out.data()), length);
}

TEST(SocketPackage, FrameIsTagLengthAndTheBytesOfCompress) {
  testsupport::LogCapture log;
  for (const std::string& message : {std::string("\x02\x00", 2), std::string(5000, 'z'), std::string("abc") +
                                         std::string(300, '\x7f') + "tail"}) {
    SocketPackage package;
    package.write(message.data(), static_cast<int>(message.size()));
    ASSERT_TRUE(package.readyToSend("qtvk"));
    std::string frame(package.getBuffer(), package.getLength());
    std::string payload = plainCompress(message);
    ASSERT_EQ(frame.size(), 8 + payload.size());
    EXPECT_EQ(frame.substr(0, 4), "qtvk");
    // A plain char may be signed, and 0xFE would then widen to -2 and set all higher bits, hence
    // unsigned char. The top byte becomes unsigned before its shift because 0x80 or more would
    // reach an int's sign bit.
    unsigned int declared = static_cast<unsigned char>(frame[4]) | static_cast<unsigned char>(frame[5]) << 8 |
                            static_cast<unsigned char>(frame[6]) << 16 |
                            static_cast<unsigned int>(static_cast<unsigned char>(frame[7])) << 24;
    EXPECT_EQ(declared, payload.size());
    EXPECT_EQ(frame.substr(8), payload);
  }
  EXPECT_TRUE(log.contains("compress length lose: "));  // the 2-byte message grows
}

TEST(SocketPackage, FrameRoundTripsThroughTheReader) {
  SocketPackage package;
  package.writeShort(1112);
  package.writeInt(9);
  package.writeString(std::string("name"));
  ASSERT_TRUE(package.readyToSend("qtvk"));
  // Without a third argument the reader unpacks the frame and takes the leading short as the
  // message code, so the 1112 is already consumed when readInt is called.
  SocketPackageIn in(package.getBuffer(), package.getLength());
  EXPECT_EQ(in.getCode(), 1112);
  int index = 0;
  std::string name;
  ASSERT_TRUE(in.readInt(index) && in.readString(name));
  EXPECT_EQ(index, 9);
  EXPECT_EQ(name, "name");
}

TEST(SocketPackage, CompressionFailureLeavesNothingToSend) {
  testsupport::LogCapture log;
  // Random bytes do not compress: past the 102400-byte scratch area the frame cannot be made.
  std::string noise(120000, '\0');
  unsigned state = 12345;
  // Unsigned overflow wraps by definition, and the fixed seed repeats the same bytes on each run.
  // The shift picks higher bits, because the low bits of such a generator repeat after short
  // periods.
  for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  SocketPackage package;
  package.write(noise.data(), static_cast<int>(noise.size()));
  EXPECT_FALSE(package.readyToSend("qtvk"));
  EXPECT_TRUE(log.contains("compress failed"));
  // The failed package is emptied, so a caller that ignores the result finds no uncompressed bytes
  // to send.
  EXPECT_EQ(package.getLength(), 0);
}

}  // namespace
