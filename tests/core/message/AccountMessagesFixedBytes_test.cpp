// Account, player and service messages read from payloads written out by hand: the header, then the body
// field by field in wire order.

#include <gtest/gtest.h>

#include <string>

#include "core/message/AccountMessages.h"
#include "core/message/FixedMessageBytes.h"
#include "support/WireSamples.h"

using testsupport::FixedMessage;
using testsupport::ReplyHex;
using testsupport::RequestHex;
using namespace testsupport::wiresample;

namespace {

// Account 9 with verification 5000 at kLaterTime; the sample player; special level 4 "N" from week hour 100
// to 150 (type 1, 5 AP); the notice "T" at kTime; show the login reward; activity 31 of type 1 with
// parameter 7; shop item 3 for 300 tickets, hot 2.
const std::string kLoginInfo =
    "09000000 | 88130000 | " + kLaterTime + " | " + kPlayerInfo +
    " | 0100 04000000 0100 4e 0000 0000 0000 64000000 96000000 01000000 05000000 0000 0000"
    " | 0100 54 0000 0000 " +
    kTime +
    " | 01"
    " | 0100 01000000 1f000000 0000 0000 0000 07000000 0000"
    " | 0100 03000000 0000 0000 0000 01000000 2c010000 02000000 00 "
    "0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 | 0000";

// Checks the block that the login reply and the registration reply share, so a change to its
// layout shows up in both cases. An ASSERT that fails in here returns from this function alone,
// and the caller goes on with its own checks. ASSERT also requires the function to return void.
void ExpectLoginInfo(const LoginReplyInfo& login) {
  EXPECT_EQ(login.m_accountId, 9);
  // The bytes 88130000 are little endian and read as 0x1388, which is 5000.
  EXPECT_EQ(login.m_verification, 5000);
  EXPECT_EQ(login.m_serverTime.GetTime_Str(), kLaterTimeText);
  ExpectBaseInfo(login.m_playerInfo.m_baseInfo);
  // No element is indexed here, so EXPECT is enough and the checks below still run on a mismatch.
  EXPECT_EQ(login.m_playerInfo.m_mapInscriptionInfo.size(), 1u);
  // ASSERT, because the next lines index element 0, which is undefined behaviour on an empty
  // vector.
  ASSERT_EQ(login.m_specialLevels.size(), 1u);
  EXPECT_EQ(login.m_specialLevels[0].m_id, 4);
  EXPECT_EQ(login.m_specialLevels[0].m_startTime, 100);
  // The end hour 96000000 (150) and the type 01000000 stand between the start hour and this value.
  // A reader that missed one of them would find 1 here, and one that missed both would find 150.
  EXPECT_EQ(login.m_specialLevels[0].m_ap, 5);
  // The title is 0100 54: a two-byte length of 1, then the ASCII code of T without a terminator.
  // The two 0000 pairs and the time after it must be consumed as well, or the flag below is taken
  // from the wrong byte.
  EXPECT_EQ(login.m_billboard.m_title, "T");
  EXPECT_TRUE(login.m_showLoginReward);
  ASSERT_EQ(login.m_activities.size(), 1u);
  EXPECT_EQ(login.m_activities[0].m_id, 31);
  // Three 0000 pairs lie between the id 1f000000 (31) and this int. With one pair left unread, the
  // four bytes would be 00000700, which is 458752 instead of 7.
  EXPECT_EQ(login.m_activities[0].m_param1, 7);
  ASSERT_EQ(login.m_shopStruct.m_shopItems.size(), 1u);
  // 2c010000 is 0x012c, so 300. Its neighbours are 1 and 2, which makes a shift by one field
  // visible.
  EXPECT_EQ(login.m_shopStruct.m_shopItems[0].m_price, 300);
  // The closing 0000 is the discount count. It has to be read although the list is empty, because
  // the login reply continues right behind it.
  EXPECT_TRUE(login.m_shopStruct.m_shopDiscounts.empty());
}

// A case gives the message type, a label, the payload and a lambda that checks the decoded object.
// Where a request and its reply both appear, the reply's code is one higher, as with 0200 and 0300
// for the login. To add a message, write its bytes by hand and choose values that differ between
// neighbouring fields.
TEST(AccountMessagesFixedBytes, RequestsAndRepliesReadTheirBodiesInOrder) {
  // The two heartbeat cases have a header and no body, so their lambdas have nothing to compare.
  // The lambdas return void, which is what lets the later ones use ASSERT.
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessage>("heartbeat", RequestHex("0000"), [](const PackageMessage&) {}),
      FixedMessage<PackageMessageReturn>("heartbeat reply", ReplyHex("0100"),
                                         [](const PackageMessageReturn&) {}),
      FixedMessage<PackageMessageLogin>(
          "login", RequestHex("0200") + " | 0f00 | 0200 6162 | 0200 7077 | 0100 73 | 0100 6e | 0300 646576",
          [](const PackageMessageLogin& login) {
            // The login type takes two bytes. Reading four would swallow the length 0200 of the
            // account name and give 0x0002000f, or 131087.
            EXPECT_EQ(login.m_loginType, 15);
            // 0200 6162 is the length 2 followed by the letters a and b. The five strings of this
            // request all differ, so two swapped fields cannot pass.
            EXPECT_EQ(login.m_accountName, "ab");
            EXPECT_EQ(login.m_password, "pw");
            EXPECT_EQ(login.m_sessionId, "s");
            EXPECT_EQ(login.m_nickName, "n");
            EXPECT_EQ(login.m_deviceId, "dev");
          }),
      FixedMessage<PackageMessageReturnLogin>(
          "login reply",
          ReplyHex("0300") + " | " + kLoginInfo + " | 01 | 0b000000 | 0200 6731 | 16000000 | 0300 746f6b",
          [](const PackageMessageReturnLogin& reply) {
            ExpectLoginInfo(reply.m_login);
            // This byte follows the shared block directly, so this check and the ones below also
            // depend on the block being read to its exact end.
            EXPECT_TRUE(reply.m_bindOfficialAccount);
            // The value is still on the wire whatever its name says: skipping its four bytes
            // 0b000000 would make the guest id start too early. The same goes for 16000000 (22)
            // before the access token.
            EXPECT_EQ(reply.m_unused1, 11);
            EXPECT_EQ(reply.m_guestAccountId, "g1");
            EXPECT_EQ(reply.m_unused2, 22);
            EXPECT_EQ(reply.m_accessToken, "tok");
          }),
      FixedMessage<PackageMessageCreateAccount>(
          "registration", RequestHex("0400") + " | 0200 6162 | 0200 7077 | 0100 67 | 0300 | 0100 64",
          [](const PackageMessageCreateAccount& account) {
            EXPECT_EQ(account.m_accountName, "ab");
            EXPECT_EQ(account.m_password, "pw");
            EXPECT_EQ(account.m_guestId, "g");
            // The login type comes fourth here, while the login request puts it first. It is two
            // bytes again: read as four, 0300 0100 would give 65539.
            EXPECT_EQ(account.m_loginType, 3);
            EXPECT_EQ(account.m_deviceId, "d");
          }),
      FixedMessage<PackageMessageReturnCreateAccount>(
          "registration reply: the login reply up to the shop", ReplyHex("0500") + " | " + kLoginInfo,
          [](const PackageMessageReturnCreateAccount& reply) { ExpectLoginInfo(reply.m_login); }),
      FixedMessage<PackageMessageCreatePlayer>(
          "player creation", RequestHex("0600") + " | 09000000 | 0300 416e6e | 0200 4b31 | 01",
          [](const PackageMessageCreatePlayer& create) {
            EXPECT_EQ(create.m_accountId, 9);
            EXPECT_EQ(create.m_roleName, "Ann");
            EXPECT_EQ(create.m_inviteKey, "K1");
            // A flag of one byte, the last of the body, placed after two strings of variable
            // length.
            EXPECT_TRUE(create.m_female);
          }),
      FixedMessage<PackageMessageReturnCreatePlayer>("player creation reply",
                                                     ReplyHex("0700") + " | " + kPlayerInfo + " | 01",
                                                     [](const PackageMessageReturnCreatePlayer& reply) {
                                                       ExpectBaseInfo(reply.m_playerInfo.m_baseInfo);
                                                       // The flag follows the player block at once, without
                                                       // the special levels and the notice that precede it
                                                       // in the login block.
                                                       EXPECT_TRUE(reply.m_showLoginReward);
                                                     }),
      FixedMessage<PackageMessageGetRandomName>(
          "random name", RequestHex("0800") + " | 03000000",
          [](const PackageMessageGetRandomName& request) { EXPECT_EQ(request.m_value, 3); }),
      FixedMessage<PackageMessageReturnGetRandomName>(
          "random name reply", ReplyHex("0900") + " | 0300 426f62",
          [](const PackageMessageReturnGetRandomName& reply) { EXPECT_EQ(reply.m_name, "Bob"); }),
      FixedMessage<PackageMessageGameOpen>("game open",
                                           RequestHex("0a00") + " | 01000000 | 0200 646b | 0200 6162",
                                           [](const PackageMessageGameOpen& open) {
                                             EXPECT_EQ(open.m_sendCount, 1);
                                             // The device key 646b comes before the account 6162,
                                             // the reverse of the login request, where the account
                                             // name precedes the device id.
                                             EXPECT_EQ(open.m_deviceKey, "dk");
                                             EXPECT_EQ(open.m_account, "ab");
                                           }),
      FixedMessage<PackageMessageReturnGetNotice>("notices",
                                                  ReplyHex("3300") +
                                                      " | 0100 03000000 e9030000 0300 416e6e " + kCard + " " +
                                                      kTime + " 05000000 0100 78",
                                                  [](const PackageMessageReturnGetNotice& reply) {
                                                    // Stops the lambda before element 0 is touched if
                                                    // the count 0100 was misread.
                                                    ASSERT_EQ(reply.m_notices.size(), 1u);
                                                    EXPECT_EQ(reply.m_notices[0].m_type, 3);
                                                    EXPECT_EQ(reply.m_notices[0].m_playerName, "Ann");
                                                    // A whole card, a time and the int 5 lie between the
                                                    // player name and this string. They are not
                                                    // compared, but a wrong length for one of them would
                                                    // spoil the x.
                                                    EXPECT_EQ(reply.m_notices[0].m_param2, "x");
                                                  }),
      FixedMessage<PackageMessageReturnGetBillboard>(
          "notice board", ReplyHex("3500") + " | 0100 0100 54 0100 78 0000 " + kTime,
          [](const PackageMessageReturnGetBillboard& reply) {
            // The first 0100 of the body is the number of notices and the second is the length of
            // the title T.
            ASSERT_EQ(reply.m_billboardInfo.m_billboards.size(), 1u);
            EXPECT_EQ(reply.m_billboardInfo.m_billboards[0].m_text, "x");
          }),
      FixedMessage<PackageMessageReturnRecoverAP>(
          "AP recovery reply", ReplyHex("4b01") + " | " + kBaseInfo,
          [](const PackageMessageReturnRecoverAP& reply) { ExpectBaseInfo(reply.m_baseInfo); }),
      FixedMessage<PackageMessageSendSuggestion>("suggestion",
                                                 RequestHex("4c01") + " | 0500 68656c6c6f | 0200 6d65",
                                                 [](const PackageMessageSendSuggestion& suggestion) {
                                                   EXPECT_EQ(suggestion.m_suggestion, "hello");
                                                   EXPECT_EQ(suggestion.m_contact, "me");
                                                 }),
      FixedMessage<PackageMessageReturnRecoverPP>(
          "PP recovery reply", ReplyHex("4f01") + " | " + kBaseInfo,
          [](const PackageMessageReturnRecoverPP& reply) { ExpectBaseInfo(reply.m_baseInfo); }),
      FixedMessage<PackageMessageReturnBuyBag>(
          "bag reply", ReplyHex("5701") + " | " + kBaseInfo,
          [](const PackageMessageReturnBuyBag& reply) { ExpectBaseInfo(reply.m_baseInfo); }),
      FixedMessage<PackageMessageChangeHeadIcon>(
          "head icon", RequestHex("5801") + " | 0c000000",
          [](const PackageMessageChangeHeadIcon& request) { EXPECT_EQ(request.m_headIcon, 12); }),
      FixedMessage<PackageMessageReturnChangeHeadIcon>(
          "head icon reply", ReplyHex("5901") + " | " + kBaseInfo,
          [](const PackageMessageReturnChangeHeadIcon& reply) { ExpectBaseInfo(reply.m_baseInfo); }),
      FixedMessage<PackageMessageCommitInviteKey>(
          "invite key", RequestHex("5a01") + " | 0200 4b31",
          [](const PackageMessageCommitInviteKey& request) { EXPECT_EQ(request.m_inviteKey, "K1"); }),
      FixedMessage<PackageMessageReturnCommitInviteKey>(
          "invite key reply", ReplyHex("5b01") + " | " + kBaseInfo,
          [](const PackageMessageReturnCommitInviteKey& reply) { ExpectBaseInfo(reply.m_baseInfo); }),
      FixedMessage<PackageMessagePlayerRename>(
          "rename", RequestHex("5e01") + " | 0300 426f62",
          [](const PackageMessagePlayerRename& request) { EXPECT_EQ(request.m_roleName, "Bob"); }),
      FixedMessage<PackageMessageReturnPlayerRename>("rename reply",
                                                     ReplyHex("5f01") + " | 0300 426f62 | 01000000",
                                                     [](const PackageMessageReturnPlayerRename& reply) {
                                                       EXPECT_EQ(reply.m_roleName, "Bob");
                                                       // Compared as a number, since the field is the four
                                                       // bytes 01000000 and not a one-byte flag as in the
                                                       // player creation.
                                                       EXPECT_EQ(reply.m_needRename, 1);
                                                     }),
      FixedMessage<PackageMessageChooseStartCard>(
          "starter card", RequestHex("8403") + " | 0c000000",
          [](const PackageMessageChooseStartCard& request) { EXPECT_EQ(request.m_cardId, 12); }),
      FixedMessage<PackageMessageReturnChooseStartCard>(
          "starter card reply: an int count",
          ReplyHex("8503") + " | 01000000 " + kCard + " 01000000 | " + kLineups,
          [](const PackageMessageReturnChooseStartCard& reply) {
            // The count takes four bytes here, 01000000, while the notice lists use 0100. Reading
            // two would leave 0000 in front of the card and shift all that follows.
            ASSERT_EQ(reply.m_cards.size(), 1u);
            ExpectCard(reply.m_cards[0]);
            // The state is the int behind kCard and so belongs to the list entry, not to the card
            // sample. The notice case has the same card followed directly by a time.
            EXPECT_EQ(reply.m_cards[0].m_state, 1);
            EXPECT_EQ(reply.m_deckInfo.m_currentDeck, 1);
            // The lineups end the payload, so they are reached correctly only after the card and
            // its state have been consumed.
            EXPECT_EQ(reply.m_deckInfo.m_deckStrategy[1], 77);
          }),
      FixedMessage<PackageMessageReturnGetAccessToken>(
          "access token reply", ReplyHex("8f03") + " | 0300 746f6b",
          [](const PackageMessageReturnGetAccessToken& reply) { EXPECT_EQ(reply.m_accessToken, "tok"); }),
  });
}

}  // namespace
