#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/message/PackageMessageFactory.h"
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
  const std::string expected("\x00\x00"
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
  EXPECT_EQ(out.getLength(), 10);
  out.readyToSend("qtvk");
  SocketPackageIn in(out.getBuffer(), out.getLength());
  PackageMessageReturn copy;
  ASSERT_EQ(copy.parse(&in), 1);
  EXPECT_EQ(copy.m_ProtocolCode, 311);
  EXPECT_EQ(copy.m_Index, 7);
  EXPECT_EQ(copy.m_iReturnCode, 70);
}

TEST(PackageMessageHeader, EmptyBodyRequestWritesOnlyTheHeader) {
  for (short code : {P_MAIL_GET, P_GET_NOTICE, P_CHECK_PAY, P_RECOVER_AP}) {
    auto request = PackageMessageFactory::CreateRequest(code);
    ASSERT_NE(request, nullptr) << code;
    SocketPackage out;
    request->create(&out);
    EXPECT_EQ(out.getLength(), 18) << code;
  }
}

TEST(PackageMessageHeader, FreshObjectsCarryTheirOwnCodeAndDefaults) {
  for (const auto& entry : PackageMessageFactory::Classes()) {
    auto request = entry.makeRequest();
    auto reply = entry.makeReply();
    SCOPED_TRACE(entry.requestName);
    EXPECT_EQ(request->m_ProtocolCode % 2, 0);
    EXPECT_EQ(request->m_Index, 0);
    EXPECT_EQ(request->m_iPlayerID, 0);
    EXPECT_EQ(request->m_iVerification, 0);
    EXPECT_EQ(request->m_version, 0);
    EXPECT_EQ(reply->m_ProtocolCode, request->m_ProtocolCode + 1);
    EXPECT_EQ(reply->m_Index, 0);
    EXPECT_EQ(reply->m_iReturnCode, -1);
  }
  PackageMessageReturn bare;
  EXPECT_EQ(bare.m_ProtocolCode, 1);
  EXPECT_EQ(bare.m_iReturnCode, -1);
}

TEST(ProtocolCodeTable, EveryRequestCodeHasItsClassAndTheFactoryKnowsTheRightReplies) {
  const std::set<int> requestCodes = {
      2,    4,    6,    8,    10,   48,   50,   52,   100,  102,  104,  106,  108,  110,  200,  202,
      204,  210,  212,  214,  216,  220,  222,  224,  226,  228,  230,  232,  234,  300,  302,  304,
      306,  310,  312,  314,  316,  320,  330,  332,  334,  340,  342,  344,  346,  348,  350,  352,
      354,  400,  402,  404,  450,  502,  504,  506,  508,  520,  522,  524,  526,  528,  540,  542,
      544,  550,  552,  900,  910,  1002, 1004, 1006, 1008, 1100, 1102, 1104, 1106, 1108, 1110, 1112};
  const std::set<int> repliesTheClientDoesNotBuild = {353, 355, 541, 543, 545, 551, 553, 911};

  std::set<int> seen;
  for (const auto& entry : PackageMessageFactory::Classes()) seen.insert(entry.makeRequest()->m_ProtocolCode);
  EXPECT_EQ(seen, requestCodes);

  for (int code : requestCodes) {
    auto request = PackageMessageFactory::CreateRequest(static_cast<short>(code));
    ASSERT_NE(request, nullptr) << code;
    EXPECT_EQ(request->m_ProtocolCode, code);
    auto reply = PackageMessageFactory::CreateReply(static_cast<short>(code + 1));
    EXPECT_EQ(reply == nullptr, repliesTheClientDoesNotBuild.count(code + 1) == 1) << code + 1;
    if (reply) EXPECT_EQ(reply->m_ProtocolCode, code + 1);
  }
  // 500 and 1000 are constants without classes; even codes are never replies.
  EXPECT_EQ(PackageMessageFactory::CreateRequest(P_DAILY_RANK_GET_SELFINFO), nullptr);
  EXPECT_EQ(PackageMessageFactory::CreateRequest(P_PVPEVENT_GET_SELFINFO), nullptr);
  EXPECT_EQ(PackageMessageFactory::CreateReply(P_LOGIN), nullptr);
  EXPECT_NE(PackageMessageFactory::CreateRequest(P_HEART), nullptr);
  EXPECT_NE(PackageMessageFactory::CreateReply(1), nullptr);
}

}  // namespace
