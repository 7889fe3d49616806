/*
 * Checks that a framed message survives being wrapped in an envelope and unwrapped again, and that
 * text which is no envelope is refused with a log entry.
 */
#include "core/message/MessageFrame.h"

#include <gtest/gtest.h>

#include <string>

#include "common/SocketPackageIn.h"
#include "core/message/PackageMessageReturn.h"
#include "support/LogCapture.h"

namespace {

TEST(MessageFrame, EnvelopeUnwrapsToTheSameFrame) {
  testsupport::LogCapture quiet;
  PackageMessageReturn reply;
  reply.m_ProtocolCode = 51;
  reply.m_Index = 3;
  reply.m_iReturnCode = 0;
  std::string frame = MessageFrame::Frame(reply);
  ASSERT_EQ(frame.substr(0, 4), "qtvk");
  std::string unwrapped;
  ASSERT_TRUE(MessageFrame::Unwrap(MessageFrame::Envelope(frame), unwrapped));
  // Comparing whole frames covers header and body alike; the code is then read from the unwrapped
  // copy.
  EXPECT_EQ(unwrapped, frame);
  SocketPackageIn in(unwrapped.data(), unwrapped.size());
  EXPECT_EQ(in.getCode(), 51);
}

TEST(MessageFrame, UnwrapRefusesWhatIsNoEnvelope) {
  // Covers empty text, text without markup, and elements lacking leading text.
  for (const char* body : {"", "plain text", "<r/>", "<r><x/>abc</r>", "<!-- only a comment -->"}) {
    testsupport::LogCapture log;
    std::string frame = "untouched";
    EXPECT_FALSE(MessageFrame::Unwrap(body, frame)) << body;
    EXPECT_TRUE(log.contains("Base64Data parse failed")) << body;
  }
}

}  // namespace
