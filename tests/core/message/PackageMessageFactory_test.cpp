/*
 * Checks how the factory turns a reply envelope into a typed message and how it creates empty
 * objects from protocol codes. The helpers build input in layers: replyBytes makes header and
 * body, frameOf wraps them in a frame, and envelopeOfBytes puts the Base64 text into an XML
 * element. ParseReply has to undo these layers, and the failure table breaks them at different
 * depths to see a null result and the matching log line. The remaining tests compare the class
 * table with a handwritten list of codes, so a new message pair needs an entry in both.
 */
#include "core/message/PackageMessageFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/SocketPackage.h"
#include "common/ZBase64.h"
#include "core/message/AccountMessages.h"
#include "core/message/MessageFrame.h"
#include "core/message/ProtocolCode.h"
#include "support/LogCapture.h"

namespace {

std::string envelopeOfBytes(const std::string& bytes) {
  return "<r>" +
         ZBase64::Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<int>(bytes.size())) +
         "</r>";
}

// A frame whose payload is exactly the given message bytes.
std::string frameOf(const std::string& bytes) {
  SocketPackage package;
  package.write(bytes.data(), static_cast<int>(bytes.size()));
  package.readyToSend(MessageFrame::kTag);
  return std::string(package.getBuffer(), package.getLength());
}

// Writes only the 10 header bytes through the bare reply class and appends the body as raw bytes.
// That lets a case pair a code with a body its real class could never have written, such as a
// negative count.
std::string replyBytes(short code, int index, int result, const std::string& body = "") {
  PackageMessageReturn header;
  header.m_ProtocolCode = code;
  header.m_Index = index;
  header.m_iReturnCode = result;
  SocketPackage package;
  header.create(&package);
  return std::string(package.getBuffer(), package.getLength()) + body;
}

TEST(PackageMessageFactory, BareHeartbeatReplyCarriesTheServersIndexAndResult) {
  testsupport::LogCapture quiet;
  auto reply = PackageMessageFactory::ParseReply(envelopeOfBytes(frameOf(replyBytes(1, 77, 5))));
  ASSERT_NE(reply, nullptr);
  // An exact type comparison, because a dynamic_cast to the base class would also succeed for a
  // derived reply.
  EXPECT_EQ(typeid(*reply), typeid(PackageMessageReturn));
  EXPECT_EQ(reply->m_ProtocolCode, 1);
  EXPECT_EQ(reply->m_Index, 77);
  EXPECT_EQ(reply->m_iReturnCode, 5);
}

TEST(PackageMessageFactory, EnvelopeMayCarryAnyRootAndDeclaration) {
  PackageMessageReturnGetRandomName named;
  named.m_name = "Zhao Yun";
  named.m_iReturnCode = 0;
  testsupport::LogCapture quiet;
  std::string frame = MessageFrame::Frame(named);
  for (const std::string& body : {MessageFrame::Envelope(frame), envelopeOfBytes(frame),
                                  "<?xml version=\"1.0\"?>\n<data>" + envelopeOfBytes(frame).substr(3)}) {
    auto reply = PackageMessageFactory::ParseReply(body);
    ASSERT_NE(reply, nullptr) << body;
    // The caller gets a base pointer; the cast shows that the code in the frame selected the
    // concrete class.
    auto* typed = dynamic_cast<PackageMessageReturnGetRandomName*>(reply.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->m_name, "Zhao Yun");
  }
}

struct FailureCase {
  const char* what;
  std::string body;
  const char* logLine;  // null: nothing to log
};

// Test names show a case by its name, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class PackageMessageFactoryFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PackageMessageFactoryFailure, YieldsNothingAndLogs) {
  testsupport::LogCapture log;
  EXPECT_EQ(PackageMessageFactory::ParseReply(GetParam().body), nullptr);
  // With a null logLine only the null result is checked.
  if (GetParam().logLine) {
    EXPECT_TRUE(log.contains(GetParam().logLine)) << ::testing::PrintToString(log.lines());
  }
}

// Called while gtest registers the suite, outside a test body, so it needs a log capture of its
// own.
std::vector<FailureCase> failureCases() {
  testsupport::LogCapture quiet;  // framing tiny payloads logs that they grew
  // A full header of 10 bytes followed by 40 zero bytes: the header parses and the failure has to
  // come from the login body.
  const std::string oneShortLogin = replyBytes(3, 1, 0, std::string(40, '\0'));
  // The rows run from the outside in: no XML text, no usable frame, a code without a client reply
  // class, then a known code whose bytes do not parse. Cutting the bare reply to 7 bytes leaves
  // the 2 code bytes, the 4 index bytes and 1 byte of the result, so the log can still name code
  // 1. In the last row the bytes ff ff are -1 as a signed 16-bit count, which must be refused
  // instead of being used as a size.
  return {
      FailureCase{"empty body", "", nullptr},
      FailureCase{"not xml", "package=abc", "Base64Data parse failed"},
      FailureCase{"root without child", "<r/>", "Base64Data parse failed"},
      FailureCase{"first child is an element", "<r><b>YWJj</b></r>", "Base64Data parse failed"},
      FailureCase{"text is not a frame", "<r>YWJjZGVmZ2g=</r>", "protocolCode 0 error"},
      FailureCase{"frame of random letters", "<r>" + std::string(400, 'Q') + "</r>", "protocolCode 0 error"},
      FailureCase{"reply code of the scripts", envelopeOfBytes(frameOf(replyBytes(541, 1, 0))),
                  "protocolCode 541 error"},
      FailureCase{"request code", envelopeOfBytes(frameOf(replyBytes(2, 1, 0))), "protocolCode 2 error"},
      FailureCase{"unknown odd code", envelopeOfBytes(frameOf(replyBytes(9999, 1, 0))),
                  "protocolCode 9999 error"},
      FailureCase{"header cut short", envelopeOfBytes(frameOf(replyBytes(1, 1, 0).substr(0, 7))),
                  "protocolCode 1 parse error"},
      FailureCase{"login body cut short", envelopeOfBytes(frameOf(oneShortLogin)),
                  "protocolCode 3 parse error"},
      FailureCase{"list count negative", envelopeOfBytes(frameOf(replyBytes(51, 1, 0, "\xff\xff"))),
                  "protocolCode 51 parse error"}};
}

INSTANTIATE_TEST_SUITE_P(Cases, PackageMessageFactoryFailure, ::testing::ValuesIn(failureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                           std::string name = info.param.what;
                           for (char& c : name) {
                             // gtest accepts only letters, digits and underscores in parameter
                             // names, so "not xml" becomes "not_xml". Descriptions must stay
                             // distinct after this replacement. The cast matters because isalnum
                             // is undefined for negative values other than EOF.
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(PackageMessageFactory, CreatesTheRequestOfACodeForTheServerSide) {
  auto request = PackageMessageFactory::CreateRequest(P_LOGIN);
  ASSERT_NE(request, nullptr);
  EXPECT_NE(dynamic_cast<PackageMessageLogin*>(request.get()), nullptr);
  // 3 is a reply code, and -2 is even like a request code but has no class; neither may produce a
  // request.
  EXPECT_EQ(PackageMessageFactory::CreateRequest(3), nullptr);
  EXPECT_EQ(PackageMessageFactory::CreateRequest(-2), nullptr);
}

TEST(PackageMessageHeader, EmptyBodyRequestWritesOnlyTheHeader) {
  for (short code : {P_MAIL_GET, P_GET_NOTICE, P_CHECK_PAY, P_RECOVER_AP}) {
    auto request = PackageMessageFactory::CreateRequest(code);
    ASSERT_NE(request, nullptr) << code;
    SocketPackage out;
    request->create(&out);
    // Code 2 bytes, then index, player, verification and version at 4 bytes each: 2 + 4 * 4 = 18.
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
    // The pairing rule of the protocol: a request has an even code and its reply the next odd one,
    // for example 2 and 3.
    EXPECT_EQ(reply->m_ProtocolCode, request->m_ProtocolCode + 1);
    EXPECT_EQ(reply->m_Index, 0);
    // A fresh reply starts at -1, so a result of 0 has to be set or read.
    EXPECT_EQ(reply->m_iReturnCode, -1);
  }
  // The heartbeat reply has no row in Classes(), so its defaults are checked separately.
  PackageMessageReturn bare;
  EXPECT_EQ(bare.m_ProtocolCode, 1);
  EXPECT_EQ(bare.m_iReturnCode, -1);
}

TEST(ProtocolCodeTable, EveryRequestCodeHasItsClassAndTheFactoryKnowsTheRightReplies) {
  // Kept as literal numbers, independent of the named constants, so changing a constant by
  // accident shows up here.
  const std::set<int> requestCodes = {
      2,   4,   6,   8,   10,  48,   50,   52,   100,  102,  104,  106,  108,  110,  200,  202,
      204, 210, 212, 214, 216, 220,  222,  224,  226,  228,  230,  232,  234,  300,  302,  304,
      306, 310, 312, 314, 316, 320,  330,  332,  334,  340,  342,  344,  346,  348,  350,  352,
      354, 400, 402, 404, 450, 502,  504,  506,  508,  520,  522,  524,  526,  528,  540,  542,
      544, 550, 552, 900, 910, 1002, 1004, 1006, 1008, 1100, 1102, 1104, 1106, 1108, 1110, 1112};
  // Each is the odd partner of a request code above; the request class exists, but CreateReply
  // returns null for the answer.
  const std::set<int> repliesTheClientDoesNotBuild = {353, 355, 541, 543, 545, 551, 553, 911};

  std::set<int> seen;
  // A set would hide two classes sharing a code. The table size of 80 checked in the round trip
  // test, together with the 80 distinct codes here, rules that out.
  for (const auto& entry : PackageMessageFactory::Classes()) seen.insert(entry.makeRequest()->m_ProtocolCode);
  EXPECT_EQ(seen, requestCodes);

  for (int code : requestCodes) {
    auto request = PackageMessageFactory::CreateRequest(static_cast<short>(code));
    ASSERT_NE(request, nullptr) << code;
    EXPECT_EQ(request->m_ProtocolCode, code);
    auto reply = PackageMessageFactory::CreateReply(static_cast<short>(code + 1));
    // Compares two truth values, so it fails both when a listed reply is built and when an
    // unlisted one is missing.
    EXPECT_EQ(reply == nullptr, repliesTheClientDoesNotBuild.count(code + 1) == 1) << code + 1;
    if (reply) {
      EXPECT_EQ(reply->m_ProtocolCode, code + 1);
    }
  }
  // 500 and 1000 are constants without classes; even codes are never replies.
  EXPECT_EQ(PackageMessageFactory::CreateRequest(P_DAILY_RANK_GET_SELFINFO), nullptr);
  EXPECT_EQ(PackageMessageFactory::CreateRequest(P_PVPEVENT_GET_SELFINFO), nullptr);
  EXPECT_EQ(PackageMessageFactory::CreateReply(P_LOGIN), nullptr);
  // The heartbeat pair is absent from the table and the code list, yet the factory must still
  // create both objects.
  EXPECT_NE(PackageMessageFactory::CreateRequest(P_HEART), nullptr);
  EXPECT_NE(PackageMessageFactory::CreateReply(1), nullptr);
}

}  // namespace
