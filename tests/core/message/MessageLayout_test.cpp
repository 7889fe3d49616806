/*
 * Builds messages, cuts off their header and compares the remaining body with bytes put together
 * from fixed-width integers and text. In the other direction, hand-made bodies are given a reply
 * header and parsed, which also covers repeated keys, reused objects and counts that are negative
 * or too large. The two paths meet in the tests that write a message and read it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/message/AccountMessages.h"
#include "core/message/CollectionMessages.h"
#include "core/message/EventMessages.h"
#include "core/message/MarketMailMessages.h"
#include "core/message/MessageFrame.h"
#include "core/message/ShopMessages.h"
#include "support/LogCapture.h"

// Body layouts pinned byte for byte where the field list alone could hide a wrong width or order.
namespace {

// The header sizes are sums of field widths: a request has a two-byte code and four integers, 2 +
// 4 * 4 = 18, and a reply has the code and two integers, 2 + 2 * 4 = 10.
constexpr size_t kRequestHeader = 18;
constexpr size_t kReplyHeader = 10;

// The header length must fit the kind of message, since substr throws if the message is shorter
// than the header.
template <class Message>
std::string bodyOf(Message& message, size_t header) {
  SocketPackage out;
  message.create(&out);
  return std::string(out.getBuffer(), out.getLength()).substr(header);
}

// These copy the number's bytes as they lie in memory, so the expected text matches the wire's
// low-byte-first order on a little-endian machine.
std::string i16(short v) { return std::string(reinterpret_cast<const char*>(&v), 2); }
std::string i32(int v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string i64(long long v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

// Reads a reply back from its body bytes, as the factory would.
template <class Reply>
bool parseBody(Reply& reply, const std::string& body) {
  PackageMessageReturn header;
  // The header borrows the reply's own code and a result of 0, so the body is parsed as that of a
  // successful reply.
  header.m_ProtocolCode = reply.m_ProtocolCode;
  header.m_iReturnCode = 0;
  SocketPackage out;
  header.create(&out);
  out.write(body.data(), static_cast<int>(body.size()));
  testsupport::LogCapture quiet;
  out.readyToSend(MessageFrame::kTag);
  SocketPackageIn in(out.getBuffer(), out.getLength());
  return reply.parse(&in) == 1;
}

TEST(MessageLayout, GrowupSendsTheCardAndNineMaterialPlaces) {
  PackageMessageCardGrowup growup;
  growup.m_cardUID = 100;
  growup.m_materialUIDs[0] = 7;
  growup.m_materialUIDs[1] = 8;
  std::string expected = i64(100) + i64(7) + i64(8);
  // Two of the nine places are set, so seven zeros complete the 80-byte body.
  for (int i = 0; i < 7; ++i) expected += i64(0);
  EXPECT_EQ(bodyOf(growup, kRequestHeader), expected);
}

TEST(MessageLayout, OwnWaresSearchIsTheDefault) {
  PackageMessageWareSearch search;
  EXPECT_EQ(bodyOf(search, kRequestHeader), i32(2) + i32(0) + i32(0) + i32(1) + i32(0) + i32(40));
}

TEST(MessageLayout, UnsetRewardRuleIdIsMinusOne) {
  PackageMessageReceiveReward receive;
  EXPECT_EQ(bodyOf(receive, kRequestHeader), i32(-1));
}

TEST(MessageLayout, LoginRequestFieldsInOrder) {
  PackageMessageLogin login;
  login.m_loginType = 15;
  login.m_accountName = "ab";
  login.m_sessionId = "s";
  login.m_deviceId = "dev";
  // A string is a two-byte length and then its characters, with no terminator: "ab" becomes 02 00
  // 61 62. The zero shorts between the strings belong to the layout too.
  EXPECT_EQ(bodyOf(login, kRequestHeader),
            i16(15) + i16(2) + "ab" + i16(0) + i16(1) + "s" + i16(0) + i16(3) + "dev");
}

TEST(MessageLayout, TopListSharesOneCountAndEndsAfterItWhenEmpty) {
  PackageMessageReturnPVPTop10 top;
  EXPECT_EQ(bodyOf(top, kReplyHeader), i16(0));
  PackageMessageReturnPVPLastTop10 last;
  last.m_selfRank = 12;
  last.m_selfPts = 345;
  // The player's own rank and points follow even when the list is empty.
  EXPECT_EQ(bodyOf(last, kReplyHeader), i16(0) + i32(12) + i32(345));

  top.m_top.m_players.resize(2);
  // The two lists must be equally long, because one count serves both.
  top.m_top.m_pts = {50, 40};
  std::string body = bodyOf(top, kReplyHeader);
  EXPECT_EQ(body.substr(0, 2), i16(2));
  // The points come after all the players, not beside each one, so the last 2 * 4 bytes are 50 and
  // 40.
  EXPECT_EQ(body.substr(body.size() - 8), i32(50) + i32(40));
  PackageMessageReturnPVPTop10 copy;
  ASSERT_TRUE(parseBody(copy, body));
  EXPECT_EQ(copy.m_top.m_players.size(), 2u);
  EXPECT_EQ(copy.m_top.m_pts, (std::vector<int>{50, 40}));
}

TEST(MessageLayout, EventRewardListHasAnIntCountAndKeepsTheLaterOfATypeTwice) {
  CGEventReward first;
  first.m_type = 3;
  first.m_title = "first";
  // The copy keeps type 3, so both records claim the same key.
  CGEventReward second = first;
  second.m_title = "second";
  SocketPackage rewards;
  rewards.writeInt(2);
  first.create(&rewards);
  second.create(&rewards);
  std::string body(rewards.getBuffer(), rewards.getLength());
  body += i32(0);  // empty progress list, also with an int count

  PackageMessageReturnGetEventRewardInfo reply;
  ASSERT_TRUE(parseBody(reply, body));
  ASSERT_EQ(reply.m_eventRewards.size(), 1u);
  // The list is looked up by type, not by position, and the later record replaces the earlier one.
  EXPECT_EQ(reply.m_eventRewards[3].m_title, "second");
}

TEST(MessageLayout, StarterCardReplyWithNoCardsStillCarriesTheLineups) {
  PackageMessageReturnChooseStartCard written;
  written.m_deckInfo.m_currentDeck = 2;
  written.m_deckInfo.m_deckCards[2] = {11, 12};
  std::string body = bodyOf(written, kReplyHeader);
  // The card count is a four-byte integer, and at zero the lineups follow it directly.
  EXPECT_EQ(body.substr(0, 4), i32(0));
  PackageMessageReturnChooseStartCard reply;
  reply.m_cards.resize(3);  // a reply object reused: its list is emptied first
  ASSERT_TRUE(parseBody(reply, body));
  EXPECT_TRUE(reply.m_cards.empty());
  EXPECT_EQ(reply.m_deckInfo.m_currentDeck, 2);
  EXPECT_EQ(reply.m_deckInfo.m_deckCards[2], (std::vector<long long>{11, 12}));
}

TEST(MessageLayout, NegativeCountsFailAndResizeNothing) {
  PackageMessageReturnCardSell sell;
  sell.m_cardUIDs = {1, 2};
  // The count fails before the two integers after it matter, yet the old ids 1 and 2 are gone
  // afterwards.
  EXPECT_FALSE(parseBody(sell, i16(-1) + i32(10) + i32(20)));
  EXPECT_TRUE(sell.m_cardUIDs.empty());

  PackageMessageReturnChooseStartCard start;
  EXPECT_FALSE(parseBody(start, i32(-5)));
  PackageMessageReturnGetEventRewardInfo events;
  EXPECT_FALSE(parseBody(events, i32(-1)));
}

TEST(MessageLayout, CountPastTheBytesFailsWithoutAllocating) {
  PackageMessageReturnGetNotice notices;
  // The body ends right after the count, so none of the 32767 announced entries has any bytes.
  EXPECT_FALSE(parseBody(notices, i16(32767)));
  PackageMessageReturnChooseStartCard start;
  EXPECT_FALSE(parseBody(start, i32(0x7fffffff)));
  EXPECT_TRUE(start.m_cards.empty());
}

}  // namespace
