/*
 * Checks the reader for received packages, from single fields up to whole compressed frames. A
 * frame is a four-byte tag, a little-endian payload length and a zlib payload whose first two
 * inflated bytes are the message code. With 0 as third argument the constructor only stores the
 * bytes, for reading raw fields or calling readHead by hand; without it, the head is read and the
 * payload inflated at once. Failed field reads return false and leave the position and the output
 * as they were.
 */
#include "common/SocketPackageIn.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/CGDateTime.h"
#include "common/SocketPackage.h"
#include "support/LogCapture.h"

namespace {

SocketPackageIn rawOf(const std::string& bytes) { return SocketPackageIn(bytes.data(), bytes.size(), 0); }

// Writes the low byte first whatever the host's byte order: 102393, or 0x18FF9, becomes F9 8F 01
// 00.
std::string le32(unsigned int v) {
  return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
}

std::string zlibOf(const std::string& bytes) {
  // compressBound gives the worst case, so the output always fits. length goes in as the capacity
  // and comes back as the real size, to which the returned string is cut.
  std::vector<Bytef> out(compressBound(bytes.size()));
  uLongf length = out.size();
  compress(out.data(), &length, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return std::string(reinterpret_cast<char*>(out.data()), length);
}

// A frame with any tag, declaring `declared` payload bytes (by default the real count).
std::string frameOf(const std::string& message, long declared = -1) {
  std::string payload = zlibOf(message);
  return "ANY!" + le32(declared < 0 ? payload.size() : static_cast<unsigned>(declared)) + payload;
}

TEST(SocketPackageIn, ShortReadFailsLogsAndKeepsPositionAndOutput) {
  testsupport::LogCapture log;
  SocketPackageIn in = rawOf(std::string("\x01\x02\x03", 3));
  int value = 99;
  // An int needs four bytes and only three are there. The 99 shows that the output is not touched.
  EXPECT_FALSE(in.readInt(value));
  EXPECT_EQ(value, 99);
  EXPECT_TRUE(log.contains("PackageIn EOF   "));
  short peeked = 0;
  // Passing false peeks: the value is read but the position stays, so readByte below still gets
  // the first byte.
  ASSERT_TRUE(in.readShort(peeked, false));
  EXPECT_EQ(peeked, 0x0201);
  char first = 0;
  ASSERT_TRUE(in.readByte(first));  // still at the start
  EXPECT_EQ(first, 1);
}

TEST(SocketPackageIn, BoolIsAnyNonZeroByte) {
  SocketPackageIn in = rawOf(std::string("\x00\x02", 2));
  bool a = true, b = false;
  ASSERT_TRUE(in.readBool(a) && in.readBool(b));
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
}

TEST(SocketPackageIn, InputPastTheLimitLeavesItEmpty) {
  testsupport::LogCapture log;
  // One byte over the limit rejects the whole input instead of cutting it; exactly the limit is
  // accepted at the end of the test.
  std::string big(SocketPackageIn::kMaxPackageSize + 1, 'a');
  SocketPackageIn in = rawOf(big);
  EXPECT_TRUE(log.contains("SocketPackageIn size over"));
  EXPECT_EQ(in.getLength(), 0);
  char c;
  EXPECT_FALSE(in.readByte(c));
  EXPECT_EQ(rawOf(std::string(SocketPackageIn::kMaxPackageSize, 'a')).getLength(), SocketPackageIn::kMaxPackageSize);
}

struct StringCase {
  const char* name;
  std::string bytes;
  bool ok;
  std::string text;
};

TEST(SocketPackageIn, ReadsStringsAndRefusesBadLengths) {
  // A string is a signed two-byte length followed by its characters, without a terminator, so FF
  // FF reads as -1. The literals are split after the length because a, b and c would otherwise
  // continue the hex escape.
  const std::vector<StringCase> cases = {
      {"text", std::string("\x03\x00" "abc", 5), true, "abc"},
      {"empty", std::string("\x00\x00", 2), true, ""},
      {"length past the end", std::string("\x04\x00" "abc", 5), false, ""},
      {"negative length", std::string("\xFF\xFF" "abc", 5), false, ""},
      {"most negative length", std::string("\x00\x80" "abc", 5), false, ""},
      {"no length", std::string("\x01", 1), false, ""},
  };
  for (const StringCase& c : cases) {
    SocketPackageIn in = rawOf(c.bytes);
    std::string text = "unchanged";
    EXPECT_EQ(in.readString(text), c.ok) << c.name;
    EXPECT_EQ(text, c.ok ? c.text : "unchanged") << c.name;
    char buffer[8] = "keep";
    // On entry the length holds the buffer's capacity, and on success it returns the length of the
    // string.
    short length = sizeof buffer;
    // The first reader has already moved past the string, so the second overload needs its own.
    SocketPackageIn again = rawOf(c.bytes);
    EXPECT_EQ(again.readString(buffer, length), c.ok) << c.name;
    EXPECT_STREQ(buffer, c.ok ? c.text.c_str() : "keep") << c.name;
  }
}

TEST(SocketPackageIn, CharBufferStringHonoursTheCallersCapacity) {
  SocketPackageIn in = rawOf(std::string("\x05\x00" "hello", 7));
  char small[5] = "....";
  short length = sizeof small;  // "hello" needs 6 bytes
  EXPECT_FALSE(in.readString(small, length));
  EXPECT_STREQ(small, "....");
  EXPECT_FALSE(in.readString(nullptr, length));
  char exact[6];
  length = sizeof exact;
  ASSERT_TRUE(in.readString(exact, length, false));
  EXPECT_STREQ(exact, "hello");
  EXPECT_EQ(length, 5);
  // The peek above set length to 5. Without this reset, "hello" and its terminator would no longer
  // fit the stated capacity.
  length = sizeof exact;
  ASSERT_TRUE(in.readString(exact, length));  // the peek left the position
  char c;
  EXPECT_FALSE(in.readByte(c));
}

TEST(SocketPackageIn, RawReadRefusesNegativeAndShortLengths) {
  SocketPackageIn in = rawOf("abcd");
  char out[4] = {};
  EXPECT_FALSE(in.read(out, -1));
  EXPECT_FALSE(in.read(out, 5));
  EXPECT_FALSE(in.read(nullptr, 1));
  // The three refused reads did not move the position, so all four bytes are still available.
  ASSERT_TRUE(in.read(out, 4));
  EXPECT_EQ(std::string(out, 4), "abcd");
}

TEST(SocketPackageIn, DateTimeIsNormalisedWhenItConverts) {
  SocketPackage out;
  CGDateTime overflowing;
  overflowing.m_year = 2014;
  overflowing.m_month = 2;
  overflowing.m_day = 30;  // 2 March
  overflowing.m_hour = 25;  // 3 March 1:00
  out.writeDateTime(overflowing);
  // A date before 1970 does not convert to a usable time, so the reader hands back its fields
  // without normalising them.
  CGDateTime early;
  early.m_year = 1900;
  early.m_month = 1;
  early.m_day = 1;
  out.writeDateTime(early);
  SocketPackageIn in(out.getBuffer(), out.getLength(), 0);
  CGDateTime first, second;
  ASSERT_TRUE(in.readDateTime(first) && in.readDateTime(second));
  EXPECT_EQ(first.GetTime_Str(), "2014-03-03-01-00-00");
  EXPECT_EQ(first.m_wday, 0);   // Monday
  // 3 March is 31 + 28 + 2 = 61, counted from 0.
  EXPECT_EQ(first.m_yday, 61);
  EXPECT_EQ(second.GetTime_Str(), "1900-01-01-00-00-00");  // before the epoch: as read
}

struct HeadCase {
  const char* name;
  std::string bytes;
  bool ok;
  short code;
  const char* logLine;
};

TEST(SocketPackageIn, ReadHeadTable) {
  // The bytes 59 04 read little-endian are 0x0459, or 1113, the code expected from the good
  // frames.
  std::string message = std::string("\x59\x04", 2) + "payload";
  std::string good = frameOf(message);
  std::string corrupt = good;
  // Index 10 is the third byte of the payload, behind the 8 head bytes and the two-byte zlib
  // header. The header stays valid and the damage is found only while inflating.
  corrupt[10] ^= 0x55;
  const std::vector<HeadCase> cases = {
      {"frame", good, true, 1113, nullptr},
      {"any tag, extra bytes after the payload ignored", good + "junk", true, 1113, nullptr},
      {"one-byte payload has no code", frameOf("\x07"), true, 0, nullptr},
      {"empty payload", frameOf(""), true, 0, nullptr},
      {"short head", good.substr(0, 7), false, 0, "PackageIn EOF   "},
      {"payload declared past the limit", "qtvk" + le32(102393) + "x", false, 0, "packageIn size over"},
      {"payload declared past the limit, huge", "qtvk" + le32(0xFFFFFFFFu), false, 0, "packageIn size over"},
      {"payload declared past the bytes received", frameOf(message, zlibOf(message).size() + 1), false, 0,
       "packageIn length"},
      {"truncated payload", good.substr(0, good.size() - 3), false, 0, "packageIn length"},
      {"payload that does not inflate", corrupt, false, 0, "uncompress failed"},
      {"not zlib at all", "qtvk" + le32(4) + "abcd", false, 0, "uncompress failed"},
  };
  for (const HeadCase& c : cases) {
    // A new capture for each case keeps a line logged by an earlier one from satisfying the check.
    testsupport::LogCapture log;
    SocketPackageIn in(c.bytes.data(), c.bytes.size(), 0);
    unsigned long payloadLength = 0;
    EXPECT_EQ(in.readHead(payloadLength), c.ok) << c.name;
    EXPECT_EQ(in.getCode(), c.code) << c.name;
    if (c.logLine) {
      EXPECT_TRUE(log.contains(c.logLine)) << c.name;
    }
    if (!c.ok) {
      char byte;
      EXPECT_FALSE(in.readByte(byte)) << c.name << ": nothing may be read from a bad frame";
    }
  }
}

TEST(SocketPackageIn, FrameConstructorReadsTheHeadAndPayload) {
  std::string message = std::string("\x03\x00", 2) + std::string("\x2A\x00\x00\x00", 4);
  std::string frame = frameOf(message);
  SocketPackageIn in(frame.data(), frame.size());
  EXPECT_EQ(in.getCode(), 3);
  // The length counts the 8 head bytes and the 6 inflated ones, not the compressed size.
  EXPECT_EQ(in.getLength(), 8 + 6);
  int value = 0;
  // Reading starts behind the code, so the first int is the 2A 00 00 00 that follows it.
  ASSERT_TRUE(in.readInt(value));
  EXPECT_EQ(value, 42);
}

TEST(SocketPackageIn, InflatedPayloadIsBoundedByTheBuffer) {
  testsupport::LogCapture log;
  // The head takes 8 bytes of the buffer, so this is the largest payload that fits once inflated.
  // It compresses well, so the frame itself is far below the limit and only the inflated size is
  // tested.
  std::string fits(SocketPackageIn::kMaxPackageSize - 8, 'f');
  std::string frame = frameOf(fits);
  SocketPackageIn in(frame.data(), frame.size());
  EXPECT_EQ(in.getLength(), SocketPackageIn::kMaxPackageSize);
  // A single byte more has to fail in the inflating step and leave nothing to read.
  std::string tooBig = frameOf(fits + "!");
  SocketPackageIn over(tooBig.data(), tooBig.size());
  EXPECT_TRUE(log.contains("uncompress failed"));
  char c;
  EXPECT_FALSE(over.readByte(c));
}

TEST(SocketPackageIn, ReadHeadStartsAgainFromTheHead) {
  std::string frame = frameOf(std::string("\x05\x00\x01", 3));
  SocketPackageIn in(frame.data(), frame.size(), 0);
  char skipped;
  // Moves the position off the start; readHead must go back to the tag and not continue from here.
  in.readByte(skipped);
  unsigned long payloadLength = 0;
  ASSERT_TRUE(in.readHead(payloadLength));
  // The value returned is the compressed size from the head, not the 3 bytes it inflates to.
  EXPECT_EQ(payloadLength, zlibOf(std::string("\x05\x00\x01", 3)).size());
  EXPECT_EQ(in.getCode(), 5);
  in.setCode(7);
  EXPECT_EQ(in.getCode(), 7);
}

}  // namespace
