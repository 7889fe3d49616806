#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SocketPackage.h"
#include "common/ZBase64.h"
#include "core/message/AccountMessages.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessageFactory.h"
#include "support/LogCapture.h"

namespace {

std::string envelopeOfBytes(const std::string& bytes) {
  return "<r>" + ZBase64::Encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) +
         "</r>";
}

// A frame whose payload is exactly the given message bytes.
std::string frameOf(const std::string& bytes) {
  SocketPackage package;
  package.write(bytes.data(), static_cast<int>(bytes.size()));
  package.readyToSend(MessageFrame::kTag);
  return std::string(package.getBuffer(), package.getLength());
}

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

class PackageMessageFactoryFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PackageMessageFactoryFailure, YieldsNothingAndLogs) {
  testsupport::LogCapture log;
  EXPECT_EQ(PackageMessageFactory::ParseReply(GetParam().body), nullptr);
  if (GetParam().logLine) EXPECT_TRUE(log.contains(GetParam().logLine)) << ::testing::PrintToString(log.lines());
}

std::vector<FailureCase> failureCases() {
  testsupport::LogCapture quiet;  // framing tiny payloads logs that they grew
  const std::string oneShortLogin = replyBytes(3, 1, 0, std::string(40, '\0'));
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
        FailureCase{"unknown odd code", envelopeOfBytes(frameOf(replyBytes(9999, 1, 0))), "protocolCode 9999 error"},
        FailureCase{"header cut short", envelopeOfBytes(frameOf(replyBytes(1, 1, 0).substr(0, 7))),
                    "protocolCode 1 parse error"},
        FailureCase{"login body cut short", envelopeOfBytes(frameOf(oneShortLogin)), "protocolCode 3 parse error"},
        FailureCase{"list count negative", envelopeOfBytes(frameOf(replyBytes(51, 1, 0, "\xff\xff"))),
                    "protocolCode 51 parse error"}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackageMessageFactoryFailure, ::testing::ValuesIn(failureCases()),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(PackageMessageFactory, CreatesTheRequestOfACodeForTheServerSide) {
  auto request = PackageMessageFactory::CreateRequest(P_LOGIN);
  ASSERT_NE(request, nullptr);
  EXPECT_NE(dynamic_cast<PackageMessageLogin*>(request.get()), nullptr);
  EXPECT_EQ(PackageMessageFactory::CreateRequest(3), nullptr);
  EXPECT_EQ(PackageMessageFactory::CreateRequest(-2), nullptr);
}

}  // namespace
