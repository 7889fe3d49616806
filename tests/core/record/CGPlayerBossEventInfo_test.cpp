/*
 * Checks the points multiplier that a side's cards earn against a boss lineup. The calculation
 * reads two shared sources, the card definitions and the boss lineups, so both must be loaded
 * before the cases run and are emptied afterwards.
 */
#include "core/record/CGPlayerBossEventInfo.h"

#include <gtest/gtest.h>

#include "cardbattle/data/CardBaseInfo.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "support/MemoryFiles.h"
#include "support/TestPaths.h"

namespace {

// Only card ids are set, since the multiplier looks up faction and sex in the definitions.
cardbattle::CardBattlePlayerInfo sideOf(std::initializer_list<int> cardIds) {
  cardbattle::CardBattlePlayerInfo side;
  for (int id : cardIds) {
    cardbattle::CardInfo card;
    card.m_CardID = id;
    side.m_vectorCardInfo.push_back(card);
  }
  return side;
}

TEST(CGPlayerBossEventInfo, PointsMultiplierCountsEveryMatch) {
  // 1 Footman (faction 0, male), 2 Archer (faction 1, female)
  cardbattle::CardBaseInfo::LoadXml(testsupport::fixturePath("cardbattle/cards.xml"));
  testsupport::MemoryFiles files;
  files.Put("Boss.xml",
            "<SpecialBossLevelInfo><BossInfoList><BossInfo id='7' effectParam='10'>"
            "<SpecialCard id='1'/><SpecialCard id='1'/><SpecialForce id='1'/><SpecialSex id='1'/></BossInfo>"
            "<BossInfo id='8'><SpecialSex id='2'/></BossInfo></BossInfoList></SpecialBossLevelInfo>");
  ASSERT_EQ(CGBossShowInfoManager::Create()->Load("Boss.xml"), 1);
  struct Case {
    cardbattle::CardBattlePlayerInfo side;
    int show;
    float param;
  };
  // Each match adds effectParam percent. Against lineup 7, card 1 matches two list entries and
  // card 2 matches faction and sex, so together they give 1 + 4 * 0.10 = 1.4.
  const Case cases[] = {
      {sideOf({1}), 7, 1.2f},           // the card twice in the list
      {sideOf({2}), 7, 1.2f},           // faction and sex
      {sideOf({1, 2, 998}), 7, 1.4f},  // a card without definition adds nothing
      {sideOf({1, 2}), 8, 1.05f},       // the default 5 % for the male card
      {sideOf({1, 2}), 9, 1.0f},        // no such lineup
      {sideOf({}), 7, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(CGPlayerBossEventInfo::CalcPtsParam(c.side, c.show), c.param) << c.show;
  }
  // Both sources outlive the test, so they are emptied for whatever runs next in the process.
  CGBossShowInfoManager::GetInstance()->Clear();
  cardbattle::CardBaseInfo::Release();
}

}  // namespace
