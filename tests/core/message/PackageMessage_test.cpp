/*
 * Pins the header layouts of requests and replies: the first test compares the written request
 * with literal bytes, the second frames a reply and parses it back.
 */
#include "core/message/PackageMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ProtocolCode.h"
#include "support/LogCapture.h"

namespace {

std::string bytesOf(SocketPackage& package) { return std::string(package.getBuffer(), package.getLength()); }

TEST(PackageMessageHeader, RequestHeaderIsEighteenLittleEndianBytes) {
  PackageMessage heart;
  heart.m_Index = 1;
  heart.m_iPlayerID = 0x01020304;
  heart.m_iVerification = -2;
  heart.m_version = 3001002;
  SocketPackage out;
  heart.create(&out);
  EXPECT_EQ(out.getCode(), P_HEART);
  // The explicit length keeps the zero bytes, which would otherwise end the string. Low bytes come
  // first: 3001002 is 0x2dcaaa and appears as aa ca 2d 00, and -2 as fe ff ff ff.
  const std::string expected(
      "\x00\x00"
      "\x01\x00\x00\x00"
      "\x04\x03\x02\x01"
      "\xfe\xff\xff\xff"
      "\xaa\xca\x2d\x00",
      18);
  EXPECT_EQ(bytesOf(out), expected);
}

TEST(PackageMessageHeader, ReplyHeaderIsTenBytesAndTakesItsCodeFromTheFrame) {
  PackageMessageReturn reply;
  reply.m_ProtocolCode = 311;
  reply.m_Index = 7;
  reply.m_iReturnCode = 70;
  testsupport::LogCapture quiet;
  SocketPackage out;
  reply.create(&out);
  // Measured before readyToSend, since framing enlarges small payloads. 2 + 4 + 4 = 10.
  EXPECT_EQ(out.getLength(), 10);
  out.readyToSend("qtvk");
  SocketPackageIn in(out.getBuffer(), out.getLength());
  PackageMessageReturn copy;
  ASSERT_EQ(copy.parse(&in), 1);
  EXPECT_EQ(copy.m_ProtocolCode, 311);
  EXPECT_EQ(copy.m_Index, 7);
  EXPECT_EQ(copy.m_iReturnCode, 70);
}

}  // namespace
