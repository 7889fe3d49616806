#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"
#include "support/WireTestBytes.h"

// Messages read from their payload written out by hand (the i16 code, the rest of the header, the body), as a
// frame from the peer brings them.
namespace testsupport {

// The header of the sample requests after their code: index 5, player 1001, verification 77, client version
// 3000001.
inline std::string RequestHex(const std::string& code) {
  return code + " | 05000000 | e9030000 | 4d000000 | c1c62d00";
}
// The header of the sample replies after their code: index 5, result code 0.
inline std::string ReplyHex(const std::string& code) { return code + " | 05000000 | 00000000"; }

inline void ExpectSampleHeader(const PackageMessage& request) {
  EXPECT_EQ(request.m_Index, 5);
  EXPECT_EQ(request.m_iPlayerID, 1001);
  EXPECT_EQ(request.m_iVerification, 77);
  EXPECT_EQ(request.m_version, 3000001);
}

inline void ExpectSampleHeader(const PackageMessageReturn& reply) {
  EXPECT_EQ(reply.m_Index, 5);
  EXPECT_EQ(reply.m_iReturnCode, 0);
}

// The frame of `bytes` is read as the class's code, parsed, must end where the bytes end and write them back.
template <class Message>
::testing::AssertionResult ReadsExactlyAsMessage(const std::string& bytes, Message& message) {
  if (bytes.empty()) return ::testing::AssertionFailure() << "no bytes (is the hex text well formed?)";
  SocketPackage payload;
  payload.write(bytes.data(), static_cast<int>(bytes.size()));
  payload.writeInt(kAfterRecordMarker);
  payload.readyToSend(MessageFrame::kTag);
  SocketPackageIn in(payload.getBuffer(), static_cast<unsigned long>(payload.getLength()));
  const short code = Message().m_ProtocolCode;
  if (in.getCode() != code) {
    return ::testing::AssertionFailure() << "the bytes carry code " << in.getCode() << ", the class " << code;
  }
  if (message.parse(&in) != 1) return ::testing::AssertionFailure() << "parse failed";
  int marker = 0;
  if (!in.readInt(marker) || marker != kAfterRecordMarker) {
    return ::testing::AssertionFailure() << "parse did not stop at the end of the bytes";
  }
  SocketPackage out;
  message.create(&out);
  std::string written(out.getBuffer(), static_cast<size_t>(out.getLength()));
  if (written != bytes) {
    return ::testing::AssertionFailure()
           << "writes back\n  " << HexOf(written) << "\ninstead of\n  " << HexOf(bytes);
  }
  return ::testing::AssertionSuccess();
}

template <class Message>
FixedBytesCase FixedMessage(std::string name, std::string hex, std::function<void(const Message&)> check) {
  return {std::move(name), std::move(hex), [check](const std::string& bytes) {
            Message message;
            ASSERT_TRUE(ReadsExactlyAsMessage(bytes, message));
            ExpectSampleHeader(message);
            check(message);
          }};
}

}  // namespace testsupport
