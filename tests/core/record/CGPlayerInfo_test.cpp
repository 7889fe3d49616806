/*
 * Checks the player record and several of its parts: how they are written and parsed, how lookups
 * treat missing ids, and what clearing resets. Two small helpers turn a record into bytes and
 * back, and some tests alter those bytes in between to produce input that the writer itself would
 * not give. Lookups differ on missing ids: some insert a default entry, some return null and some
 * hand back a default value, so the tests pin down each behaviour.
 */
#include "core/record/CGPlayerInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/record/CGPlayerCompeteInfo.h"
#include "core/record/CGPlayerDailyRankInfo.h"
#include "core/record/CGPlayerPVPEventInfo.h"
#include "core/record/CGPlayerRewardProgress.h"
#include "support/LogCapture.h"

namespace {

// Works for any record with a create method. The length is passed explicitly because the bytes
// contain zeros, which would otherwise end the string early.
template <class Record>
std::string write(Record& record) {
  SocketPackage out;
  record.create(&out);
  return std::string(out.getBuffer(), out.getLength());
}

// Returns the result of parse, which is 1 on success in these tests. The package reads from the
// caller's string, which outlives the call.
template <class Record>
int read(Record& record, const std::string& bytes) {
  testsupport::LogCapture quiet;
  SocketPackageIn in(bytes.data(), bytes.size(), 0);
  return record.parse(&in);
}

cardbattle::CardInfo card(long long uid, int cardId) {
  cardbattle::CardInfo c;
  c.m_CardUID = uid;
  c.m_CardID = cardId;
  return c;
}

TEST(CGPlayerBaseInfo, PPExtraTimeTravelsBeforeTheRecoverCountAndBothReadBackApart) {
  CGPlayerBaseInfo base;
  // The four bytes of this value all differ, so a wrong position or byte order cannot go
  // unnoticed.
  base.m_PPTodayRecoverCount = 0x11223344;
  base.m_PPExtraTime.SetTime_Str("2014-3-7-9-5-0");
  base.m_needRename = 2;
  std::string bytes = write(base);
  // The tail: PP time (12), PP extra time (12), recover count (4), ganoderma (4), ip (2), value (4), rename
  // (4).
  const size_t tail = 12 + 12 + 4 + 4 + 2 + 4 + 4;
  ASSERT_GT(bytes.size(), tail);
  // Starting at the tail and skipping the 12 bytes of the PP time lands on the extra time. Its
  // first two bytes are the year, low byte first: 2014 is 0x07de.
  std::string extraTime = bytes.substr(bytes.size() - tail + 12, 12);
  EXPECT_EQ(extraTime.substr(0, 2), std::string("\xde\x07", 2));  // year 2014 first
  // The count follows both times, 24 bytes into the tail, and also has its low byte first.
  EXPECT_EQ(bytes.substr(bytes.size() - tail + 24, 4), std::string("\x44\x33\x22\x11", 4));

  CGPlayerBaseInfo copy;
  ASSERT_EQ(read(copy, bytes), 1);
  EXPECT_EQ(copy.m_PPTodayRecoverCount, 0x11223344);
  EXPECT_EQ(copy.m_PPExtraTime.GetTime_Str(), "2014-03-07-09-05-00");
  EXPECT_EQ(copy.m_needRename, 2);
}

TEST(CGPlayerInfo, GetValueOfAMissingIdInsertsADefaultEntryAndTheEntryLookupsNever) {
  CGPlayerInfo player;
  player.insert_card(5, card(5, 10));
  EXPECT_EQ(player.CardEntry(99), nullptr);
  EXPECT_EQ(player.StrategyEntry(1), nullptr);
  EXPECT_EQ(player.StrategyPieceEntry(1), nullptr);
  EXPECT_EQ(player.InscriptionEntry(1), nullptr);
  // One card was inserted and four missing ids were looked up. A sum still at 1 shows that the
  // Entry lookups added nothing.
  EXPECT_EQ(
      player.size_card() + player.size_strategy() + player.size_strategypiece() + player.size_inscription(),
      1);
  ASSERT_NE(player.CardEntry(5), nullptr);
  EXPECT_EQ(player.CardEntry(5)->m_CardID, 10);

  cardbattle::CardInfo& added = player.getValue_card(99);
  EXPECT_EQ(added.m_CardID, 0);
  EXPECT_EQ(player.size_card(), 2) << "a script's look-up of a missing id grows the map";
  added.m_CardID = 77;  // and what it writes stays
  EXPECT_EQ(player.getValue_card(99).m_CardID, 77);
  // These calls are made just for their side effect: each adds a default entry to its own map, so
  // the sum below is 3.
  player.getValue_strategy(1);
  player.getValue_strategypiece(1);
  player.getValue_inscription(1);
  EXPECT_EQ(player.size_strategy() + player.size_strategypiece() + player.size_inscription(), 3);
  EXPECT_EQ(player.getValue_card(5).m_CardID, 10);
}

TEST(CGPlayerInfo, InsertKeepsAnOwnedEntry) {
  CGPlayerInfo player;
  player.insert_card(5, card(5, 10));
  // The second insert under id 5 is ignored, so card id 10 stays. Changing an owned card therefore
  // takes more than inserting it again.
  player.insert_card(5, card(5, 20));
  EXPECT_EQ(player.getValue_card(5).m_CardID, 10);
  player.erase_card(5);
  EXPECT_FALSE(player.find_card(5));
}

TEST(CGPlayerInfo, DisplayListIndexOutsideGivesADefaultCard) {
  CGPlayerInfo player;
  player.insert_card(5, card(5, 10));
  // The display list is filled by this call, so it has to run before the list is read.
  player.calcShowCardVectorInfo();
  ASSERT_EQ(player.size_showCardVector(), 1);
  EXPECT_EQ(player.getValue_showcard(0).m_CardID, 10);
  // Index 1 equals the size and is the first one outside. It and the negative index both yield a
  // card with id 0 instead of reading out of bounds.
  EXPECT_EQ(player.getValue_showcard(1).m_CardID, 0);
  EXPECT_EQ(player.getValue_showcard(-1).m_CardID, 0);
}

TEST(CGPlayerInfo, CardListWithAnIdTwiceKeepsTheFirstAndAParseReplacesOldEntries) {
  CGPlayerInfo written;
  written.insert_card(1, card(1, 10));
  written.insert_card(2, card(2, 20));
  std::string bytes = write(written);
  // Turn the second card's instance id into the first's.
  std::string second = write(written.m_vectorCardsInfo[2]);
  // Written alone, the second card gives the byte pattern that locates it inside the whole record.
  size_t at = bytes.find(second);
  ASSERT_NE(at, std::string::npos);
  // The pattern begins with the low byte of the instance id, so changing 2 to 1 makes both cards
  // carry id 1, with card ids 10 and 20. The parse must keep the first.
  bytes[at] = 1;

  CGPlayerInfo player;
  // Card 50 exists before the parse and is not in the bytes, so it must be gone afterwards.
  player.insert_card(50, card(50, 500));
  ASSERT_EQ(read(player, bytes), 1);
  EXPECT_EQ(player.size_card(), 1);
  EXPECT_EQ(player.getValue_card(1).m_CardID, 10);
  EXPECT_FALSE(player.find_card(50));
}

TEST(CGPlayerRewardProgress, MissingRewardReportsStepMinusOne) {
  CGPlayerRewardProgress progress;
  progress.m_progress[3] = {3, 2, CGDateTime()};
  CGPlayerRewardProgress::SRewardProgress out;
  EXPECT_TRUE(progress.GetRewardProgress(3, out));
  EXPECT_EQ(out.m_step, 2);
  // The 9 makes sure that the -1 below was written by the failed lookup and is not left over. The
  // lookup also fills in the requested reward id.
  out.m_step = 9;
  EXPECT_FALSE(progress.GetRewardProgress(4, out));
  EXPECT_EQ(out.m_rewardId, 4);
  EXPECT_EQ(out.m_step, -1);
}

TEST(CGPlayerPVPEventInfo, StreakMultiplierInSinglePrecision) {
  struct Case {
    int streak;
    float expected;
  };
  // The multiplier is 1 + (streak - 1) * 0.05 with a ceiling of 1.5: streak 5 gives 1.2, and 11
  // and 20 both give 1.5. There is no floor, so 0 gives 0.95. For INT_MIN, subtracting 1 would
  // overflow an int, so the expected value needs floating-point arithmetic.
  for (Case c : {Case{1, 1.0f}, Case{2, 1.05f}, Case{5, 1.2f}, Case{11, 1.5f}, Case{20, 1.5f}, Case{0, 0.95f},
                 Case{INT_MIN, 1.0f - 2147483649.0f * 0.05f}}) {
    EXPECT_FLOAT_EQ(CGPlayerPVPEventInfo::CalcPtsParam(c.streak), c.expected) << c.streak;
  }
}

TEST(CGPlayerPVPEventInfo, EmptySideIsWorthTheBasePointsAndClearRestoresDefaults) {
  EXPECT_EQ(CGPlayerPVPEventInfo::CalcPts(cardbattle::CardBattlePlayerInfo(), 0), 400);
  CGPlayerPVPEventInfo event;
  // The fields get values other than their defaults so that Clear has something to undo. The combo
  // returns to 1, while the event id and the rank return to -1.
  event.m_combo = 7;
  event.m_rank = 3;
  event.m_pvpOpponentPts = {1};
  event.Clear();
  EXPECT_EQ(event.m_eventid, -1);
  EXPECT_EQ(event.m_combo, 1);
  EXPECT_EQ(event.m_rank, -1);
  EXPECT_TRUE(event.m_pvpOpponentPts.empty());
}

TEST(CGPlayerDailyRankInfo, OpponentAccessorsCheckTheirIndex) {
  CGPlayerDailyRankInfo rank;
  // Ranks and opponents are parallel lists: the same index describes one opponent in both.
  rank.m_pvpOpponentRanks = {4, 8};
  rank.m_pvpOpponents.resize(2);
  rank.m_pvpOpponents[1].m_roleName = "second";
  rank.m_RewardType = 3;
  EXPECT_EQ(rank.GetBattlePlayerPts(1), 8);
  EXPECT_EQ(rank.GetBattlePlayerPts(2), 0);
  EXPECT_EQ(rank.GetBattlePlayerPts(-1), 0);
  EXPECT_EQ(rank.GetBattlePlayerInfo(1).m_roleName, "second");
  EXPECT_EQ(rank.GetBattlePlayerInfo(5).m_roleName, "");
  rank.Clear();
  EXPECT_EQ(rank.m_dailyRank, -1);
  // The reward type survives Clear although the rank and the opponents are reset.
  EXPECT_EQ(rank.m_RewardType, 3);
  EXPECT_EQ(rank.GetOpponentCount(), 0);
}

TEST(CGPlayerCompeteInfo, LookupOfAMissingTypeIsNull) {
  CGPlayerCompeteInfo compete;
  // A type that was not set gives a null pointer, so callers must test the result before using it.
  EXPECT_EQ(compete.getCompeteInfo(0), nullptr);
  CGPlayerDailyRankInfo rank;
  rank.m_dailyRank = 12;
  compete.setCompeteInfo(0, rank);
  ASSERT_NE(compete.getCompeteInfo(0), nullptr);
  EXPECT_EQ(compete.getCompeteInfo(0)->m_dailyRank, 12);
  EXPECT_EQ(compete.getCompeteInfo(1), nullptr);
}

TEST(CGPlayerLevelProcess, MapsHaveIntCountsAndKeepTheFirstOfAnId) {
  CGPlayerLevelProcess process;
  process.m_levels[4].m_levelId = 4;
  process.m_levels[4].m_difficultyClear[0] = 1;
  std::string bytes = write(process);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
  // The same level twice in the list.
  std::string level = bytes.substr(4, bytes.size() - 8);
  std::string twice = std::string("\x02\x00\x00\x00", 4) + level + level;
  // The offset skips the count, the first copy and the second copy's four-byte level id, and so
  // reaches its first difficulty flag. The copies now differ, which shows which one was kept.
  twice[4 + level.size() + 4] = 0;  // the second copy is not cleared
  // Four zero bytes stand for an empty campaign list, which the parser still expects after the
  // levels.
  twice += std::string(4, '\0');
  CGPlayerLevelProcess copy;
  ASSERT_EQ(read(copy, twice), 1);
  ASSERT_EQ(copy.m_levels.size(), 1u);
  EXPECT_EQ(copy.m_levels[4].m_difficultyClear[0], 1);
}

}  // namespace
