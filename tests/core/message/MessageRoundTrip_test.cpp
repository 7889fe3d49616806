/*
 * Sends message classes through writing, framing and reading, and expects the object read back to
 * write the same bytes as the original. kCases holds a row per class with a pointer to its
 * checkRoundTrip instance, and the parameterized test calls that pointer. There fillMessage sets
 * header and body, unframedBytes records what create writes, and the framed bytes are parsed into
 * a fresh object. Replies take a second path through PackageMessageFactory, which must build them
 * or yield null according to builtForClient.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestMessageFiller.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "common/wire/WireTraits.h"
#include "core/message/MessageClassList.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessageFactory.h"
#include "support/LogCapture.h"

namespace {

struct RoundTripCase {
  const char* name;
  bool builtForClient;
  // Fills a fresh message, writes it, frames it, reads it back; reports failures through gtest.
  void (*check)(bool builtForClient);
};

std::string bytesOf(SocketPackage& package) { return std::string(package.getBuffer(), package.getLength()); }

template <class Message>
std::string unframedBytes(Message& message) {
  SocketPackage package;
  message.create(&package);
  return bytesOf(package);
}

// A frame around raw message bytes, as readyToSend makes it.
std::string frameAround(const std::string& bytes) {
  SocketPackage package;
  package.write(bytes.data(), static_cast<int>(bytes.size()));
  package.readyToSend(MessageFrame::kTag);
  return bytesOf(package);
}

template <class Message>
void fillMessage(Message& message) {
  message.m_Index = 4711;
  // Settled at compile time, so each instance compiles only the branch whose header fields it has:
  // three request fields or the return code of a reply.
  if constexpr (std::is_base_of_v<PackageMessage, Message>) {
    message.m_iPlayerID = 42;
    message.m_iVerification = 5000;
    message.m_version = 3001002;
  } else {
    message.m_iReturnCode = 0;
  }
  if constexpr (wire::HasWireFields<Message, testsupport::TestMessageFiller>::value) {
    testsupport::TestMessageFiller filler;
    message.wireFields(filler);
  }
}

template <class Message>
void checkRoundTrip(bool builtForClient) {
  testsupport::LogCapture quiet;
  Message original;
  const short code = original.m_ProtocolCode;
  fillMessage(original);
  const std::string written = unframedBytes(original);

  std::string frame = MessageFrame::Frame(original);
  ASSERT_FALSE(frame.empty());
  SocketPackageIn in(frame.data(), frame.size());
  EXPECT_EQ(in.getCode(), code);
  Message copy;
  ASSERT_EQ(copy.parse(&in), 1);
  // A successful read here would mean that parse consumed fewer bytes than create wrote.
  char extra = 0;
  EXPECT_FALSE(in.readByte(extra)) << "bytes left after the body";
  EXPECT_EQ(copy.m_ProtocolCode, code);
  // Comparing written bytes covers the body without needing an equality operator on the message
  // classes.
  EXPECT_EQ(unframedBytes(copy), written);

  // One byte short: the last field cannot be read.
  std::string cut = frameAround(written.substr(0, written.size() - 1));
  SocketPackageIn shortIn(cut.data(), cut.size());
  Message truncated;
  // The frame is complete and only the message inside is short, so parse itself has to notice. A
  // bare reply of 10 bytes arrives here with 9.
  EXPECT_EQ(truncated.parse(&shortIn), 0);

  if constexpr (std::is_base_of_v<PackageMessageReturn, Message>) {
    auto reply = PackageMessageFactory::ParseReply(MessageFrame::Envelope(frame));
    if (builtForClient) {
      ASSERT_NE(reply, nullptr);
      EXPECT_NE(dynamic_cast<Message*>(reply.get()), nullptr);
      EXPECT_EQ(unframedBytes(*reply), written);
    } else {
      EXPECT_EQ(reply, nullptr);
    }
  }
}

// Each row ends in a comma, so the expansions can follow one another inside the initializer of
// kCases.
#define ROUND_TRIP_CASES(Request, Reply, builtForClient) \
  {#Request, builtForClient, &checkRoundTrip<Request>}, {#Reply, builtForClient, &checkRoundTrip<Reply>},

const RoundTripCase kCases[] = {{"PackageMessage", true, &checkRoundTrip<PackageMessage>},
                                {"PackageMessageReturn", true, &checkRoundTrip<PackageMessageReturn>},
                                GAME_MESSAGE_CLASSES(ROUND_TRIP_CASES)};

// Test names show a case by its name, not its bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class MessageRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(MessageRoundTrip, ReadsBackWhatItWroteAndFailsOneByteShort) {
  GetParam().check(GetParam().builtForClient);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, MessageRoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MessageRoundTripTable, CoversEveryClassOfTheFactory) {
  // With 80 pairs this gives 2 + 2 * 80 = 162 rows; the 2 are the bare header classes listed by
  // hand.
  EXPECT_EQ(std::size(kCases), 2 + 2 * PackageMessageFactory::Classes().size());
  EXPECT_EQ(PackageMessageFactory::Classes().size(), 80u);
}

}  // namespace
