// The card, lineup and battle setup records read from bytes written out by hand, field by field in wire
// order: a swapped or mis-sized field shows here even when writing and reading agree with each other.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/CardInfoWithState.h"
#include "cardbattle/records/CardWareInfo.h"
#include "cardbattle/records/InscriptionInfo.h"
#include "cardbattle/records/PlayerDeckInfo.h"
#include "cardbattle/records/SpecialExtraCard.h"
#include "cardbattle/records/SpecialVictoryCondition.h"
#include "cardbattle/records/StrategyInfo.h"
#include "cardbattle/records/StrategyPieceInfo.h"
#include "support/LogCapture.h"
#include "support/WireSamples.h"
#include "support/WireTestBytes.h"

using namespace cardbattle;
using testsupport::FixedBytes;
using testsupport::HexBytes;
using namespace testsupport::wiresample;

namespace {

// Each case pairs a record type with hand-written hex and a check of the parsed fields. Integers
// are little-endian, so the low byte comes first: 05000000 is 5. Spaces and bars only separate the
// fields for the reader.
TEST(RecordsFixedBytes, CardStrategyAndLineupRecords) {
  testsupport::RunFixedBytesCases({
      FixedBytes<CardInfo>("card", kCard, ExpectCard),
      FixedBytes<CardInfoWithState>("card with state", kCard + " | 05000000",
                                    [](const CardInfoWithState& card) {
                                      // The record with state is a card followed by one more
                                      // 4-byte integer, so the shared card check runs on the base
                                      // part first.
                                      ExpectCard(card);
                                      EXPECT_EQ(card.m_state, 5);
                                    }),
      FixedBytes<CardWareInfo>("card on the market",
                               kCard + " | 6300000000000000 | d2040000 | " + kTime + " | 02000000",
                               [](const CardWareInfo& ware) {
                                 ExpectCard(ware);
                                 // The offer follows the card: 0x63 is UID 99 in eight bytes,
                                 // d2040000 is 0x04d2 or 1234 in four, then come the time and the
                                 // 4-byte state.
                                 EXPECT_EQ(ware.m_WareUID, 99);
                                 EXPECT_EQ(ware.m_price, 1234);
                                 EXPECT_EQ(ware.m_selltime.GetTime_Str(), kTimeText);
                                 EXPECT_EQ(ware.m_state, 2);
                               }),
      FixedBytes<StrategyInfo>("strategy", kStrategy, ExpectStrategy),
      FixedBytes<StrategyPieceInfo>("strategy pieces", "07000000 | 0d000000",
                                    [](const StrategyPieceInfo& pieces) {
                                      // Two 4-byte integers in wire order, id before count. The
                                      // values 7 and 13 differ, so swapping the two fields would
                                      // fail here.
                                      EXPECT_EQ(pieces.m_StrategyID, 7);
                                      EXPECT_EQ(pieces.m_count, 13);
                                    }),
      FixedBytes<InscriptionInfo>("inscriptions", "ee070000 | 02000000",
                                  [](const InscriptionInfo& inscriptions) {
                                    // The bytes ee 07 read low byte first give 0x07ee, which is
                                    // 2030.
                                    EXPECT_EQ(inscriptions.m_inscriptionId, 2030);
                                    EXPECT_EQ(inscriptions.m_count, 2);
                                  }),
      FixedBytes<PlayerDeckInfo>(
          "lineups",
          "0200 | 0100 0b00000000000000 | 0000 | 0200 1500000000000000 1600000000000000 | 0000 | "
          "f501000000000000 0000000000000000 0000000000000000 f801000000000000 | "
          "02000000 00000000 00000000 08000000",
          [](const PlayerDeckInfo& decks) {
            // The current lineup number takes two bytes. Then each of the four lineups has a
            // 2-byte count followed by that many 8-byte card ids, so an empty lineup is just 0000.
            EXPECT_EQ(decks.m_currentDeck, 2);
            EXPECT_EQ(decks.m_deckCards[0], (std::vector<long long>{11}));
            EXPECT_TRUE(decks.m_deckCards[1].empty());
            // Hex 15 and 16 are 21 and 22. The empty lineup before this one still occupies its
            // count, which keeps the cards at index 2.
            EXPECT_EQ(decks.m_deckCards[2], (std::vector<long long>{21, 22}));
            // Strategy ids come after all four lineups, eight bytes each: f501 is 0x01f5 or 501,
            // and f801 is 504. Lineups without a strategy hold zero, so the array has a fixed
            // length and no count.
            EXPECT_EQ(decks.m_deckStrategy[0], 501);
            EXPECT_EQ(decks.m_deckStrategy[3], 504);
            // Start turns close the record as four 4-byte integers, one per lineup.
            EXPECT_EQ(decks.m_strategyStartTurn[0], 2);
            EXPECT_EQ(decks.m_strategyStartTurn[3], 8);
          }),
  });
}

TEST(RecordsFixedBytes, BattleSetupRecords) {
  // One extra card (own side, card 3, level 4, 1 star), one condition (type 4, value 10), dialog 12.
  const std::string special = "0100 | 01 03000000 04000000 01000000 | 0100 | 00 04000000 0a000000 | 0c000000";

  testsupport::RunFixedBytesCases({
      FixedBytes<CardBattlePlayerInfo>("battle side", kSide, ExpectSide),
      FixedBytes<CardBattleRandInfo>(
          "random table", kRandomTable,
          [](const CardBattleRandInfo& rand) {
            EXPECT_EQ(rand.m_count, 4);
            // The value 255 shows that the table bytes are read as unsigned; a signed read would
            // give -1.
            EXPECT_EQ(rand.m_values, (std::vector<unsigned char>{1, 50, 100, 255}));
            // The read position is not part of the wire form, so a parsed table starts at its
            // first byte.
            EXPECT_EQ(rand.m_position, 0);
          }),
      FixedBytes<SpecialExtraCard>("extra card", "01 | 03000000 | 04000000 | 01000000",
                                   [](const SpecialExtraCard& extra) {
                                     // The flag is a single byte, unlike the three 4-byte integers
                                     // after it.
                                     EXPECT_TRUE(extra.m_down);
                                     EXPECT_EQ(extra.m_cardId, 3);
                                     EXPECT_EQ(extra.m_level, 4);
                                     EXPECT_EQ(extra.m_star, 1);
                                   }),
      FixedBytes<SpecialVictoryCondition>("victory condition", "01 | 04000000 | 0a000000",
                                          [](const SpecialVictoryCondition& condition) {
                                            EXPECT_TRUE(condition.m_down);
                                            EXPECT_EQ(condition.m_type, 4);
                                            EXPECT_EQ(condition.m_value, 10);
                                          }),
      FixedBytes<CardBattleSpecialInfo>("special rules", special,
                                        [](const CardBattleSpecialInfo& info) {
                                          // The size is asserted before front() is used, because
                                          // calling front() on an empty container is undefined.
                                          ASSERT_EQ(info.m_extraCards.size(), 1u);
                                          EXPECT_TRUE(info.m_extraCards.front().m_down);
                                          EXPECT_EQ(info.m_extraCards.front().m_cardId, 3);
                                          ASSERT_EQ(info.m_victoryConditions.size(), 1u);
                                          // The flag is 00 here and 01 for the extra card, so the
                                          // two flags cannot be mixed up unnoticed.
                                          EXPECT_FALSE(info.m_victoryConditions.front().m_down);
                                          EXPECT_EQ(info.m_victoryConditions.front().m_type, 4);
                                          EXPECT_EQ(info.m_victoryConditions.front().m_value, 10);
                                          EXPECT_EQ(info.m_dialogId, 12);
                                        }),
      FixedBytes<CardBattleReplayInfo>("replay",
                                       kSide + " | " + kOtherSide + " | " + kRandomTable + " | " + special +
                                           " | 0200 03000000 09000000 | " + kTime,
                                       [](const CardBattleReplayInfo& replay) {
                                         // The two sides hold different data, so reading them in
                                         // the wrong order fails one of these checks.
                                         ExpectSide(replay.m_player1);
                                         ExpectOtherSide(replay.m_player2);
                                         EXPECT_EQ(replay.m_randInfo.m_values.size(), 4u);
                                         EXPECT_EQ(replay.m_specialInfo.m_dialogId, 12);
                                         // The turn list has a 2-byte count and 4-byte entries,
                                         // and it sits between the special rules and the battle
                                         // time.
                                         EXPECT_EQ(replay.m_listTurnOfStrategyUsed, (std::list<int>{3, 9}));
                                         EXPECT_EQ(replay.m_battleTime.GetTime_Str(), kTimeText);
                                       }),
  });
}

TEST(RecordsFixedBytes, OlderSideFormReadsNineFieldCards) {
  // The fields are the name length 4 with "Hero", head icon 4, HP 1500 (dc05 is 0x05dc), level 31,
  // the strategy, a 4-byte card count of 1, the shorter card and the start turn 5.
  const std::string older = "0400 4865726f | 04000000 | dc050000 | 1f000000 | " + kStrategy +
                            " | 01000000 | " + kCardNineFields + " | 05000000";
  testsupport::LogCapture quiet;
  CardBattlePlayerInfo side;
  auto in = testsupport::WireReaderOf(HexBytes(older));
  ASSERT_EQ(side.parseOld(in.get()), 1);
  ASSERT_EQ(side.m_vectorCardInfo.size(), 1u);
  EXPECT_EQ(side.m_vectorCardInfo[0].m_locked, 1);
  // Neither of these two fields is in the older bytes, so they keep the zeros of a newly made
  // card.
  EXPECT_EQ(side.m_vectorCardInfo[0].m_blessTimes, 0);
  EXPECT_EQ(side.m_vectorCardInfo[0].m_inscriptionId, 0);
  // Getting 5 here proves that the card reader stopped after nine fields; reading further would
  // have swallowed the start turn.
  EXPECT_EQ(side.m_StrategyStartTurn, 5);
  CardBattlePlayerInfo current;
  // The current form takes the trailing start turn as the card's tenth field, finds no bytes for
  // the eleventh, and the failure passes up to the player record.
  EXPECT_EQ(current.parse(testsupport::WireReaderOf(HexBytes(older)).get()), 0)
      << "the current form needs 11";
}

}  // namespace
