// The player record and its parts read from bytes written out by hand, field by field in wire order: a
// swapped or mis-sized field shows here even when writing and reading agree with each other.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/data/CGNoticeData.h"
#include "core/data/CGPlayerMailInfo.h"
#include "core/record/CGBossInfo.h"
#include "core/record/CGPlayerAchievement.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/record/CGPlayerBossEventInfo.h"
#include "core/record/CGPlayerCardGuide.h"
#include "core/record/CGPlayerCompeteInfo.h"
#include "core/record/CGPlayerDailyRankInfo.h"
#include "core/record/CGPlayerEventRewardProgress.h"
#include "core/record/CGPlayerInfo.h"
#include "core/record/CGPlayerLevelProcess.h"
#include "core/record/CGPlayerPVPEventInfo.h"
#include "core/record/CGPlayerRewardProgress.h"
#include "support/WireSamples.h"
#include "support/WireTestBytes.h"

using testsupport::FixedBytes;
using namespace testsupport::wiresample;

namespace {

// Every case names a record, gives its bytes and supplies the check to run on the result. Most
// samples and Expect functions are shared with the whole-record test below, so a part that passes
// here and fails there suggests a problem with the order or size of the parts around it.
TEST(PlayerRecordFixedBytes, EachPartReadsItsFieldsInOrder) {
  testsupport::RunFixedBytesCases({
      FixedBytes<CGPlayerBaseInfo>("base record", kBaseInfo, ExpectBaseInfo),
      FixedBytes<CGPlayerLevelProcess>("level and campaign progress", kLevelProcess, ExpectLevelProcess),
      FixedBytes<CGPlayerPVPEventInfo>("weekend event", kPvpEvent, ExpectPvpEvent),
      FixedBytes<CGPlayerDailyRankInfo>("daily rank", kDailyRank, ExpectDailyRank),
      FixedBytes<CGPlayerCompeteInfo>("compete", kCompete, ExpectCompete),
      FixedBytes<CGBossInfo>("boss", kBoss, ExpectBoss),
      FixedBytes<CGPlayerBossEventInfo>("boss event", kBossEvent, ExpectBossEvent),
      FixedBytes<CGPlayerCardGuide>("card guide", kCardGuide,
                                    [](const CGPlayerCardGuide& guide) {
                                      // Comparing the whole set also catches an extra or a missing
                                      // card id, which looking up single ids would not.
                                      EXPECT_EQ(guide.m_cards, (std::set<int>{1, 5, 12}));
                                    }),
      FixedBytes<CGPlayerRewardProgress>("reward progress", kRewardProgress, ExpectRewardProgress),
      FixedBytes<CGPlayerEventRewardProgress>(
          "event reward progress", "01000000 | 65000000 02000000 03000000 " + kLaterTime,
          [](const CGPlayerEventRewardProgress& progress) {
            // The list count takes four bytes here, and the assertion on it protects the indexing
            // that follows. The values differ from each other, so swapped fields would be noticed:
            // 65000000 is 101, followed by 2 and 3.
            ASSERT_EQ(progress.m_progress.size(), 1u);
            EXPECT_EQ(progress.m_progress[0].m_eventId, 101);
            EXPECT_EQ(progress.m_progress[0].m_value1, 2);
            EXPECT_EQ(progress.m_progress[0].m_value2, 3);
            EXPECT_EQ(progress.m_progress[0].m_time.GetTime_Str(), kLaterTimeText);
          }),
      FixedBytes<CGPlayerAchievement>(
          "achievement", "07000000",
          [](const CGPlayerAchievement& achievement) { EXPECT_EQ(achievement.m_value, 7); }),
      FixedBytes<CGMailData>("mail", kMail, ExpectMail),
      FixedBytes<CGPlayerMailInfo>("mailbox", kMailInfo, ExpectMailInfo),
      // Notice 3 about player 1001 "Ann" and the sample card, at kTime, parameters 5 and "x".
      FixedBytes<CGNoticeData>(
          "notice", "03000000 | e9030000 | 0300 416e6e | " + kCard + " | " + kTime + " | 05000000 | 0100 78",
          [](const CGNoticeData& notice) {
            EXPECT_EQ(notice.m_type, 3);
            // The bytes e9030000 are 0x3e9, or 1001. The name after it has a two-byte length of 3
            // and then the characters 41 6e 6e.
            EXPECT_EQ(notice.m_playerUID, 1001);
            EXPECT_EQ(notice.m_playerName, "Ann");
            // The card is embedded whole and without a length of its own, so a card read with the
            // wrong size would also spoil the time and both parameters behind it.
            ExpectCard(notice.m_card);
            EXPECT_EQ(notice.m_noticeTime.GetTime_Str(), kTimeText);
            EXPECT_EQ(notice.m_param, 5);
            EXPECT_EQ(notice.m_param2, "x");
          }),
  });
}

// The parts follow one another in a single run of bytes. A part that takes too many or too few
// shifts what comes after it, so one wrong size can fail several checks.
TEST(PlayerRecordFixedBytes, WholeRecordReadsItsPartsInOrder) {
  testsupport::RunFixedBytesCases(
      {FixedBytes<CGPlayerInfo>("player record", kPlayerInfo, [](const CGPlayerInfo& player) {
        ExpectBaseInfo(player.m_baseInfo);
        ASSERT_EQ(player.m_vectorCardsInfo.size(), 1u);
        // The map key comes from the instance id inside the card record. The id has eight
        // different bytes, so a wrong byte order or a cut to 32 bits would miss the entry, and
        // at() would throw because it does not insert.
        ExpectCard(player.m_vectorCardsInfo.at(0x0102030405060708LL));
        ExpectLevelProcess(player.m_levelProcess);
        // The sample fills deck 1 and makes it the current one, so the lineup, strategy and start
        // turn are checked at index 1. The deck refers to the card above by its full instance id.
        EXPECT_EQ(player.m_PlayerDeckInfo.m_currentDeck, 1);
        EXPECT_EQ(player.m_PlayerDeckInfo.m_deckCards[1], (std::vector<long long>{0x0102030405060708LL}));
        EXPECT_EQ(player.m_PlayerDeckInfo.m_deckStrategy[1], 77);
        EXPECT_EQ(player.m_PlayerDeckInfo.m_strategyStartTurn[1], 4);
        ASSERT_EQ(player.m_mapStrategyInfo.size(), 1u);
        // The strategy is filed under its instance id 77, the same number that deck 1 names as its
        // strategy.
        ExpectStrategy(player.m_mapStrategyInfo.at(77));
        ASSERT_EQ(player.m_mapStrategyPieceInfo.size(), 1u);
        // Pieces are keyed by strategy id and hold a count, in contrast to the strategies above,
        // which are keyed by instance.
        EXPECT_EQ(player.m_mapStrategyPieceInfo.at(7).m_count, 13);
        ExpectPvpEvent(player.m_pvpEventInfo);
        ExpectBossEvent(player.m_bossEventInfo);
        ExpectMailInfo(player.m_mailInfo);
        ExpectRewardProgress(player.m_rewardProgress);
        ASSERT_EQ(player.m_activityGetInfo.m_taken.size(), 1u);
        EXPECT_EQ(player.m_activityGetInfo.m_taken[0].m_id, 31);
        EXPECT_EQ(player.m_cardGuide.m_cards, (std::set<int>{1, 5, 12}));
        ExpectCompete(player.m_competeInfo);
        // Inscriptions are likewise keyed by their id with a count. The size check makes sure that
        // exactly one entry was read before at() looks it up.
        ASSERT_EQ(player.m_mapInscriptionInfo.size(), 1u);
        EXPECT_EQ(player.m_mapInscriptionInfo.at(2030).m_count, 2);
      })});
}

}  // namespace
