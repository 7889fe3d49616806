// Card, strategy, inscription, market and mail messages read from payloads written out by hand: the header,
// then the body field by field in wire order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message/CollectionMessages.h"
#include "core/message/FixedMessageBytes.h"
#include "core/message/MarketMailMessages.h"
#include "support/WireSamples.h"

using testsupport::FixedMessage;
using testsupport::ReplyHex;
using testsupport::RequestHex;
using namespace testsupport::wiresample;

namespace {

// The nine material places of a growth: 21 and 22, then seven empty ones.
const std::string kMaterials =
    "1500000000000000 1600000000000000 0000000000000000 0000000000000000 0000000000000000 0000000000000000 "
    "0000000000000000 0000000000000000 0000000000000000";

// The parameter is a reference to an array of exactly nine elements, so a material field whose
// length changed would stop compiling here instead of being checked in part. A plain pointer would
// lose that length.
void ExpectMaterials(const long long (&materials)[9]) {
  // The two filled places hold different values, 0x15 giving 21 and 0x16 giving 22, so a parse
  // that swapped or repeated them is noticed.
  EXPECT_EQ(materials[0], 21);
  EXPECT_EQ(materials[1], 22);
  // The empty places must come back as zeros in their own positions, since the payload has no
  // count that could shorten the list. The index is streamed so that a failure names the place.
  for (int i = 2; i < 9; ++i) EXPECT_EQ(materials[i], 0) << i;
}

// The code is the first two bytes of a payload, low byte first: ca00 is 0x00ca, or 202, and cb00
// is 203. Throughout this test a reply's code is one above that of its request, so a new pair has
// to keep both numbers in step with its two classes.
TEST(CollectionMessagesFixedBytes, CardStrategyAndInscriptionMessages) {
  // Each entry joins a name, the hex text and a check of the body. FixedMessage runs that check
  // last: the code, the parse, the end of the bytes and the rewritten bytes come first under an
  // ASSERT, then the header. If parse and create swapped two equally wide fields in the same way,
  // the rewritten bytes would still match, so the distinct values compared in the checks are what
  // reveals such a swap.
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessageUpdatePlayerDeck>("lineups", RequestHex("ca00") + " | " + kLineups,
                                                   [](const PackageMessageUpdatePlayerDeck& update) {
                                                     // The same index runs through these checks: deck 1
                                                     // is current, and entry 1 of the cards and of the
                                                     // start turns is read. A parse that filled the
                                                     // entries one place off would miss here.
                                                     EXPECT_EQ(update.m_deckInfo.m_currentDeck, 1);
                                                     EXPECT_EQ(update.m_deckInfo.m_deckCards[1].size(), 1u);
                                                     // The start turns are a separate array beside the
                                                     // deck cards, so index 1 has to mean the same lineup
                                                     // in both.
                                                     EXPECT_EQ(update.m_deckInfo.m_strategyStartTurn[1], 4);
                                                   }),
      FixedMessage<PackageMessageReturnUpdatePlayerDeck>("lineups reply", ReplyHex("cb00"),
                                                         [](const PackageMessageReturnUpdatePlayerDeck&) {}),
      FixedMessage<PackageMessageCardCompose>("composition",
                                              RequestHex("d200") + " | 0b00000000000000 | 1500000000000000",
                                              [](const PackageMessageCardCompose& compose) {
                                                // Both ids are eight bytes wide, low byte first, so
                                                // 0b00000000000000 is 11 and 1500000000000000 is
                                                // 0x15, or 21. The main card comes before the
                                                // material.
                                                EXPECT_EQ(compose.m_mainCardUID, 11);
                                                EXPECT_EQ(compose.m_materialCardUID, 21);
                                              }),
      FixedMessage<PackageMessageReturnCardCompose>("composition reply",
                                                    ReplyHex("d300") +
                                                        " | 0b00000000000000 | 1500000000000000 | " + kCard +
                                                        " | 0000c03f | 00000040 | 39300000",
                                                    [](const PackageMessageReturnCardCompose& reply) {
                                                      // The reply repeats the two ids of the request in
                                                      // the same order before the resulting card, so the
                                                      // card starts 16 bytes into the body.
                                                      EXPECT_EQ(reply.m_mainCardUID, 11);
                                                      EXPECT_EQ(reply.m_materialCardUID, 21);
                                                      ExpectCard(reply.m_card);
                                                      // 0000c03f is the float 0x3fc00000, which is 1.5,
                                                      // and 00000040 is 0x40000000, which is 2.0. Both
                                                      // have exact binary forms, so plain equality is
                                                      // enough and no tolerance is needed.
                                                      EXPECT_EQ(reply.m_value1, 1.5f);
                                                      EXPECT_EQ(reply.m_value2, 2.0f);
                                                      // The gold is a four-byte integer right after the
                                                      // floats: 39300000 is 0x3039, or 12345.
                                                      EXPECT_EQ(reply.m_gold, 12345);
                                                    }),
      FixedMessage<PackageMessageCardGrowup>("card growth: the card and nine material places",
                                             RequestHex("d400") + " | 0b00000000000000 | " + kMaterials,
                                             [](const PackageMessageCardGrowup& growup) {
                                               // The body has a fixed length of 80 bytes: eight for
                                               // the card id and 9 * 8 for the materials. Unused
                                               // places are sent as zeros, not left out.
                                               EXPECT_EQ(growup.m_cardUID, 11);
                                               ExpectMaterials(growup.m_materialUIDs);
                                             }),
      FixedMessage<PackageMessageReturnCardGrowup>(
          "card growth reply",
          ReplyHex("d500") + " | 0b00000000000000 | " + kMaterials + " | " + kCard +
              " | 03000000 | 04000000 | 0000c03f | 00000040 | 39300000",
          [](const PackageMessageReturnCardGrowup& reply) {
            // The card id and the nine places come back ahead of the card, so 80 bytes precede it
            // and a material too many or too few would garble the card as well.
            EXPECT_EQ(reply.m_cardUID, 11);
            ExpectMaterials(reply.m_materialUIDs);
            ExpectCard(reply.m_card);
            // Here the first two values are integers and the next two floats, unlike the
            // composition reply, where m_value1 and m_value2 are the floats. The names alone do
            // not tell the type: 03000000 read as a float would not equal 3.
            EXPECT_EQ(reply.m_value1, 3);
            EXPECT_EQ(reply.m_value2, 4);
            // The floats follow both integers, with the same bit patterns as in the composition
            // reply, 1.5 and then 2.0.
            EXPECT_EQ(reply.m_value3, 1.5f);
            EXPECT_EQ(reply.m_value4, 2.0f);
            EXPECT_EQ(reply.m_gold, 12345);
          }),
      FixedMessage<PackageMessageCardSell>("card sale",
                                           RequestHex("d600") + " | 0200 0b00000000000000 1500000000000000",
                                           [](const PackageMessageCardSell& sell) {
                                             // A list starts with a two-byte count, here 0200 for
                                             // 2, and then has that many eight-byte ids. Comparing
                                             // the whole vector checks the count and the order
                                             // together.
                                             EXPECT_EQ(sell.m_cardUIDs, (std::vector<long long>{11, 21}));
                                           }),
      FixedMessage<PackageMessageReturnCardSell>(
          "card sale reply", ReplyHex("d700") + " | 0100 0b00000000000000 | 39300000 | 2c000000",
          [](const PackageMessageReturnCardSell& reply) {
            // The reply carries one id where the request above carries two. Each case stands by
            // itself, and nothing compares a reply with its request.
            EXPECT_EQ(reply.m_cardUIDs, (std::vector<long long>{11}));
            EXPECT_EQ(reply.m_gold, 12345);
            // The token comes after the gold and is just as wide. With 12345 and 44 as the values,
            // exchanging the two reads would fail both checks.
            EXPECT_EQ(reply.m_token, 44);
          }),
      FixedMessage<PackageMessageCardLock>("card lock", RequestHex("d800") + " | 0b00000000000000 | 01000000",
                                           [](const PackageMessageCardLock& lock) {
                                             // The id takes eight bytes and the lock flag four, so
                                             // the body is 12 bytes long. The flag is a full
                                             // integer, not a single byte.
                                             EXPECT_EQ(lock.m_cardUID, 11);
                                             EXPECT_EQ(lock.m_lock, 1);
                                           }),
      FixedMessage<PackageMessageReturnCardLock>(
          "card lock reply", ReplyHex("d900") + " | " + kCard,
          [](const PackageMessageReturnCardLock& reply) { ExpectCard(reply.m_card); }),
      FixedMessage<PackageMessageStrategyGrowup>("strategy growth",
                                                 RequestHex("dc00") + " | 4d00000000000000 | " + kMaterials,
                                                 [](const PackageMessageStrategyGrowup& growup) {
                                                   // The body has the shape of the card growth request,
                                                   // one id and nine places, but its first id names a
                                                   // strategy: 4d00000000000000 is 0x4d, or 77.
                                                   EXPECT_EQ(growup.m_strategyUID, 77);
                                                   ExpectMaterials(growup.m_materialUIDs);
                                                 }),
      FixedMessage<PackageMessageReturnStrategyGrowup>("strategy growth reply",
                                                       ReplyHex("dd00") + " | 4d00000000000000 | " +
                                                           kMaterials + " | 03000000 | 04000000 | " +
                                                           kStrategy + " | 39300000",
                                                       [](const PackageMessageReturnStrategyGrowup& reply) {
                                                         EXPECT_EQ(reply.m_strategyUID, 77);
                                                         ExpectMaterials(reply.m_materialUIDs);
                                                         // The two integers stand before the strategy here,
                                                         // while in the card growth reply they follow the
                                                         // card. Copying the read order from one class to the
                                                         // other would break the parse.
                                                         EXPECT_EQ(reply.m_value1, 3);
                                                         EXPECT_EQ(reply.m_value2, 4);
                                                         // The strategy lies between the integers and the
                                                         // gold, so a wrong length for it also shows up in
                                                         // the gold below.
                                                         ExpectStrategy(reply.m_strategy);
                                                         EXPECT_EQ(reply.m_gold, 12345);
                                                       }),
      FixedMessage<PackageMessageStrategyExchange>(
          "strategy exchange", RequestHex("de00") + " | 07000000",
          [](const PackageMessageStrategyExchange& exchange) { EXPECT_EQ(exchange.m_strategyId, 7); }),
      FixedMessage<PackageMessageReturnStrategyExchange>(
          "strategy exchange reply", ReplyHex("df00") + " | " + kStrategy,
          [](const PackageMessageReturnStrategyExchange& reply) { ExpectStrategy(reply.m_strategy); }),
      FixedMessage<PackageMessageBuyStrategyPiece>(
          "piece purchase", RequestHex("e000") + " | 0a000000",
          [](const PackageMessageBuyStrategyPiece& buy) { EXPECT_EQ(buy.m_count, 10); }),
      FixedMessage<PackageMessageReturnBuyStrategyPiece>(
          "piece purchase reply", ReplyHex("e100") + " | 0200 07000000 08000000 | 39300000",
          [](const PackageMessageReturnBuyStrategyPiece& reply) {
            // These are four-byte strategy ids, not the eight-byte unique ids used in the sale
            // messages. After the count of 2 come 07000000 and 08000000, eight bytes in all, and
            // reading them as long ids would run into the gold.
            EXPECT_EQ(reply.m_strategyIds, (std::vector<int>{7, 8}));
            EXPECT_EQ(reply.m_gold, 12345);
          }),
      FixedMessage<PackageMessageStrategySell>("strategy sale",
                                               RequestHex("e200") + " | 0100 4d00000000000000",
                                               [](const PackageMessageStrategySell& sell) {
                                                 // A sale names strategies by their eight-byte unique
                                                 // ids, so a list of one takes ten bytes: two for the
                                                 // count and eight for 77.
                                                 EXPECT_EQ(sell.m_strategyUIDs, (std::vector<long long>{77}));
                                               }),
      FixedMessage<PackageMessageReturnStrategySell>(
          "strategy sale reply", ReplyHex("e300") + " | 0100 4d00000000000000 | 39300000",
          [](const PackageMessageReturnStrategySell& reply) {
            EXPECT_EQ(reply.m_strategyUIDs, (std::vector<long long>{77}));
            // The gold ends this reply. The card sale reply has a token after it, which this one
            // lacks, and reading one here would take the bytes past the end.
            EXPECT_EQ(reply.m_gold, 12345);
          }),
      FixedMessage<PackageMessageCardStrategySell>(
          "card and strategy sale", RequestHex("e400") + " | 0100 0b00000000000000 | 0100 4d00000000000000",
          [](const PackageMessageCardStrategySell& sell) {
            // The two lists follow one another and each has its own count. The cards come first,
            // and since both lists have the same element type, only the values 11 and 77 tell an
            // exchange of the two apart.
            EXPECT_EQ(sell.m_cardUIDs, (std::vector<long long>{11}));
            EXPECT_EQ(sell.m_strategyUIDs, (std::vector<long long>{77}));
          }),
      FixedMessage<PackageMessageReturnCardStrategySell>(
          "card and strategy sale reply",
          ReplyHex("e500") + " | 0100 0b00000000000000 | 0100 4d00000000000000 | 39300000",
          [](const PackageMessageReturnCardStrategySell& reply) {
            // The reply repeats both counted lists in the order of the request, then adds the gold
            // and, as in the strategy sale reply, no token.
            EXPECT_EQ(reply.m_cardUIDs, (std::vector<long long>{11}));
            EXPECT_EQ(reply.m_strategyUIDs, (std::vector<long long>{77}));
            EXPECT_EQ(reply.m_gold, 12345);
          }),
      FixedMessage<PackageMessageStrategyLock>("strategy lock",
                                               RequestHex("e600") + " | 4d00000000000000 | 00000000",
                                               [](const PackageMessageStrategyLock& lock) {
                                                 EXPECT_EQ(lock.m_strategyUID, 77);
                                                 // The flag is zero here and one in the card lock
                                                 // case, so the two cases cover both settings. It
                                                 // takes four bytes even when zero.
                                                 EXPECT_EQ(lock.m_lock, 0);
                                               }),
      FixedMessage<PackageMessageReturnStrategyLock>(
          "strategy lock reply", ReplyHex("e700") + " | " + kStrategy,
          [](const PackageMessageReturnStrategyLock& reply) { ExpectStrategy(reply.m_strategy); }),
      FixedMessage<PackageMessageCardBless>("bless", RequestHex("e800") + " | 0b00000000000000 | ee070000",
                                            [](const PackageMessageCardBless& bless) {
                                              // The card id takes eight bytes and the inscription
                                              // id four: ee070000 is 0x07ee, or 2030.
                                              EXPECT_EQ(bless.m_cardUID, 11);
                                              EXPECT_EQ(bless.m_inscriptionId, 2030);
                                            }),
      FixedMessage<PackageMessageReturnCardBless>(
          "bless reply with a pending choice",
          ReplyHex("e900") + " | 01 | " + kCard + " | 6300000000000000 | ef070000 | 39300000",
          [](const PackageMessageReturnCardBless& reply) {
            // The flag is a single byte, 01, so the card after it starts at an odd offset. Fields
            // are packed without padding, and reading the flag as an integer would swallow three
            // bytes of the card.
            EXPECT_TRUE(reply.m_choicePending);
            ExpectCard(reply.m_card);
            // This value is eight bytes wide, unlike the four-byte inscription id and gold after
            // it: 6300000000000000 is 0x63, or 99.
            EXPECT_EQ(reply.m_value, 99);
            // ef070000 is 0x07ef, or 2031, one more than the id in the bless request, so the two
            // samples cannot be mistaken for each other.
            EXPECT_EQ(reply.m_inscriptionId, 2031);
            EXPECT_EQ(reply.m_gold, 12345);
          }),
      FixedMessage<PackageMessageComfirmRandomBless>("bless confirmation",
                                                     RequestHex("ea00") + " | 0b00000000000000 | ee070000",
                                                     [](const PackageMessageComfirmRandomBless& confirm) {
                                                       // The body equals that of the bless request byte for
                                                       // byte. Only the code, ea00 against e800, tells the
                                                       // two messages apart, which makes the code check
                                                       // before the parse matter here.
                                                       EXPECT_EQ(confirm.m_cardUID, 11);
                                                       EXPECT_EQ(confirm.m_inscriptionId, 2030);
                                                     }),
      FixedMessage<PackageMessageReturnComfirmRandomBless>(
          "bless confirmation reply", ReplyHex("eb00") + " | " + kCard,
          [](const PackageMessageReturnComfirmRandomBless& reply) { ExpectCard(reply.m_card); }),
  });
}

// The codes in this test need both bytes: 2c01 is 0x012c, or 300, and 3d01 is 0x013d, or 317. Read
// high byte first, or cut to one byte, they would not match their classes.
TEST(CollectionMessagesFixedBytes, MarketAndMailMessages) {
  testsupport::RunFixedBytesCases({
      FixedMessage<PackageMessageWareSell>("ware sale", RequestHex("2c01") + " | 0b00000000000000 | d2040000",
                                           [](const PackageMessageWareSell& sell) {
                                             // The ware is offered by the id of its card. The ware
                                             // id, 99 in the cases that follow, is a separate
                                             // number.
                                             EXPECT_EQ(sell.m_cardUID, 11);
                                             // The price takes four bytes: d2040000 is 0x04d2, or
                                             // 1234.
                                             EXPECT_EQ(sell.m_price, 1234);
                                           }),
      FixedMessage<PackageMessageReturnWareSell>(
          "ware sale reply", ReplyHex("2d01") + " | 0b00000000000000",
          [](const PackageMessageReturnWareSell& reply) { EXPECT_EQ(reply.m_cardUID, 11); }),
      FixedMessage<PackageMessageWareBuy>(
          "ware purchase", RequestHex("2e01") + " | 6300000000000000",
          [](const PackageMessageWareBuy& buy) { EXPECT_EQ(buy.m_wareUID, 99); }),
      FixedMessage<PackageMessageReturnWareBuy>("ware purchase reply",
                                                ReplyHex("2f01") + " | 6300000000000000 | fa000000",
                                                [](const PackageMessageReturnWareBuy& reply) {
                                                  // The bought ware's eight-byte id is repeated before
                                                  // the money, a four-byte integer: fa000000 is 0xfa,
                                                  // or 250.
                                                  EXPECT_EQ(reply.m_wareUID, 99);
                                                  EXPECT_EQ(reply.m_money, 250);
                                                }),
      FixedMessage<PackageMessageWareCancel>(
          "ware cancel", RequestHex("3001") + " | 6300000000000000",
          [](const PackageMessageWareCancel& cancel) { EXPECT_EQ(cancel.m_wareUID, 99); }),
      FixedMessage<PackageMessageReturnWareCancel>(
          "ware cancel reply", ReplyHex("3101") + " | 6300000000000000",
          [](const PackageMessageReturnWareCancel& reply) { EXPECT_EQ(reply.m_wareUID, 99); }),
      FixedMessage<PackageMessageWareSearch>(
          "wares of one card",
          RequestHex("3201") + " | 00000000 | 0c000000 | 05000000 | 00000000 | 00000000 | 28000000",
          [](const PackageMessageWareSearch& search) {
            // The search has a fixed body of six four-byte integers. A newly built search has type
            // 2, as the layout test of its defaults shows, so a zero here must have come from the
            // bytes.
            EXPECT_EQ(search.m_searchType, 0);
            EXPECT_EQ(search.m_cardId, 12);
            EXPECT_EQ(search.m_rare, 5);
            // Both zeros matter: a newly built search sends 1 in its fourth place, so a parse that
            // skipped that place would leave the default behind.
            EXPECT_EQ(search.m_value4, 0);
            EXPECT_EQ(search.m_value5, 0);
            // 28000000 is 0x28, or 40. This is also the default, so what pins the place is that
            // the reading ends exactly after it.
            EXPECT_EQ(search.m_value6, 40);
          }),
      FixedMessage<PackageMessageReturnWareSearch>("ware search reply",
                                                   ReplyHex("3301") + " | 03000000 | 04000000 | 0100 " +
                                                       kCard + " 6300000000000000 d2040000 " + kTime +
                                                       " 01000000",
                                                   [](const PackageMessageReturnWareSearch& reply) {
                                                     // Two plain integers come before the two-byte count
                                                     // of the list, so the wares start ten bytes into the
                                                     // body.
                                                     EXPECT_EQ(reply.m_value1, 3);
                                                     EXPECT_EQ(reply.m_value2, 4);
                                                     // The size is asserted, not just expected, because
                                                     // the lines below index the first ware. On an empty
                                                     // list the ASSERT leaves this check before that
                                                     // access.
                                                     ASSERT_EQ(reply.m_wares.size(), 1u);
                                                     // A ware can be passed where a card is expected, and
                                                     // its bytes begin with those of a card. The ware's
                                                     // own fields follow: id, price, time and state.
                                                     ExpectCard(reply.m_wares[0]);
                                                     EXPECT_EQ(reply.m_wares[0].m_WareUID, 99);
                                                     EXPECT_EQ(reply.m_wares[0].m_price, 1234);
                                                     // The state comes after the time, so a time read
                                                     // with the wrong width would put other bytes here.
                                                     EXPECT_EQ(reply.m_wares[0].m_state, 1);
                                                   }),
      FixedMessage<PackageMessageGetMail>("mail: the header alone", RequestHex("3601"),
                                          [](const PackageMessageGetMail&) {}),
      FixedMessage<PackageMessageReturnGetMail>(
          "mail reply", ReplyHex("3701") + " | " + kMailInfo,
          [](const PackageMessageReturnGetMail& reply) { ExpectMailInfo(reply.m_mailInfo); }),
      FixedMessage<PackageMessageReceiveMail>(
          "taking a mail", RequestHex("3801") + " | 1000000000000000",
          [](const PackageMessageReceiveMail& receive) { EXPECT_EQ(receive.m_mailUID, 16); }),
      FixedMessage<PackageMessageReturnReceiveMail>(
          "taking a mail reply",
          ReplyHex("3901") + " | 1000000000000000 | 02000000 | " + kRewardsReturn + " | " + kBaseInfo,
          [](const PackageMessageReturnReceiveMail& reply) {
            // The ids are written in hex: 1000000000000000 is 0x10, so 16 and not 10.
            EXPECT_EQ(reply.m_mailUID, 16);
            // The state is a four-byte integer before two long records, the rewards and then the
            // base info. A wrong width here would shift both of them.
            EXPECT_EQ(reply.m_state, 2);
            ExpectRewardsReturn(reply.m_rewards);
            ExpectBaseInfo(reply.m_baseInfo);
          }),
      FixedMessage<PackageMessageReadMail>(
          "reading a mail", RequestHex("3a01") + " | 1000000000000000",
          [](const PackageMessageReadMail& read) { EXPECT_EQ(read.m_mailUID, 16); }),
      FixedMessage<PackageMessageReturnReadMail>("reading a mail reply",
                                                 ReplyHex("3b01") + " | 1000000000000000 | 00000000",
                                                 [](const PackageMessageReturnReadMail& reply) {
                                                   // The body is the start of the reply to taking a
                                                   // mail, an id and a state, with no rewards or base
                                                   // info after it.
                                                   EXPECT_EQ(reply.m_mailUID, 16);
                                                   EXPECT_EQ(reply.m_state, 0);
                                                 }),
      FixedMessage<PackageMessageDeleteMail>(
          "deleting a mail", RequestHex("3c01") + " | 1000000000000000",
          [](const PackageMessageDeleteMail& erase) { EXPECT_EQ(erase.m_mailUID, 16); }),
      FixedMessage<PackageMessageReturnDeleteMail>(
          "deleting a mail reply", ReplyHex("3d01") + " | 1000000000000000",
          [](const PackageMessageReturnDeleteMail& reply) { EXPECT_EQ(reply.m_mailUID, 16); }),
  });
}

}  // namespace
