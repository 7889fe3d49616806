/*
 * Reads boss lineups from XML and checks the copy handed out for an id, the battle side inside it
 * and the text that describes its effects. The description draws card names from the loaded card
 * table and the names of forces and sexes from a lookup function passed in by the caller. The
 * fixture therefore loads the cards before the lineups and releases them after each test.
 */
#include "core/boss/CGBossShowInfoManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cardbattle/data/CardBaseInfo.h"
#include "support/MemoryFiles.h"
#include "support/TestPaths.h"

namespace {

// An unlisted key gives "NULL", which would show up in the description if the code asked for a
// wrong one.
const char* fakeText(const char* key) {
  if (std::strcmp(key, "BOSS_SPECIAL_FORCE_1") == 0) return "Shu";
  if (std::strcmp(key, "BOSS_SPECIAL_FORCE_3") == 0) return "Qun";
  if (std::strcmp(key, "BOSS_SPECIAL_SEX_1") == 0) return "female";
  if (std::strcmp(key, "BOSS_SPECIAL_SEX_2") == 0) return "male";
  return "NULL";
}

const char kShows[] =
    "<SpecialBossLevelInfo><BossInfoList>"
    "<BossInfo id='7' name='Colossus' limitTurn='30' baseHP='20000' effectParam='10'>"
    "<SpecialCard id='1'/><SpecialCard id='998'/><SpecialCard id='2'/><SpecialForce id='1'/><SpecialForce "
    "id='3'/>"
    "<SpecialSex id='1'/><SpecialSex id='2'/>"
    "<Battle name='Ancient' icon='5' level='40' HP='20000' StrategyID='2' StrategyLevel='3' AI='4'>"
    "<Card id='501' level='10' star='3'/><Card id='7'/></Battle></BossInfo>"
    "<BossInfo id='8'/><BossInfo id='7' name='Second'/></BossInfoList></SpecialBossLevelInfo>";

class CGBossShowInfoManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cardbattle::CardBaseInfo::LoadXml(testsupport::fixturePath("cardbattle/cards.xml"));
    m_files.Put("Boss.xml", kShows);
    ASSERT_EQ(m_shows.Load("Boss.xml"), 1);
  }
  void TearDown() override { cardbattle::CardBaseInfo::Release(); }
  testsupport::MemoryFiles m_files;
  CGBossShowInfoManager m_shows;
};

TEST_F(CGBossShowInfoManagerTest, LineupWithItsBossSide) {
  CGBossShowInfo show;
  ASSERT_TRUE(m_shows.GetBossShowInfo(7, show));
  EXPECT_EQ(show.m_name, "Colossus");  // the first lineup of an id
  EXPECT_EQ(show.m_limitTurn, 30);
  EXPECT_EQ(show.m_EffectSex, CGBossShowInfo::E_SEX_FEMALE);  // the first SpecialSex only
  const cardbattle::CardBattlePlayerInfo& side = show.m_battlePlayerInfo;
  EXPECT_EQ(side.m_roleName, "Ancient");
  EXPECT_EQ(side.m_playerHP, 20000);
  EXPECT_EQ(side.m_strategyInfo.m_StrategyID, 2);
  EXPECT_EQ(side.m_strategyInfo.m_Level, 3);
  EXPECT_EQ(side.m_StrategyStartTurn, 4);
  ASSERT_EQ(side.m_vectorCardInfo.size(), 2u);
  // The first card states its star and level; the second states neither and gets level 1.
  EXPECT_EQ(side.m_vectorCardInfo[0].m_Stars, 3);
  EXPECT_EQ(side.m_vectorCardInfo[1].m_Level, 1);
  // A failed lookup leaves the caller's object as it was, so show still holds lineup 7.
  EXPECT_FALSE(m_shows.GetBossShowInfo(9, show));
  EXPECT_EQ(show.m_name, "Colossus");
}

TEST_F(CGBossShowInfoManagerTest, EffectDescription) {
  CGBossShowInfo show;
  ASSERT_TRUE(m_shows.GetBossShowInfo(7, show));
  // Card 998 adds no name and leaves no stray comma. The order is cards, forces, then sex.
  EXPECT_EQ(show.GetEffectDesc(fakeText), "Footman, Archer, Shu, Qun, female");
  ASSERT_TRUE(m_shows.GetBossShowInfo(8, show));
  EXPECT_EQ(show.m_EffectSex, CGBossShowInfo::E_SEX_NONE);
  EXPECT_EQ(show.m_effectParam, 5);
  EXPECT_EQ(show.GetEffectDesc(fakeText), "");
  // 200 names of 3 letters joined by 199 separators of 2 make 998 characters, well over the limit
  // of 255 at which the text is cut.
  show.m_vecEffectForce.assign(200, 1);
  std::string cut = show.GetEffectDesc(fakeText);
  EXPECT_EQ(cut.size(), 255u);
}

TEST_F(CGBossShowInfoManagerTest, ReloadWithoutListLeavesNone) {
  m_files.Put("Boss.xml", "<SpecialBossLevelInfo/>");
  // The two lineups from SetUp must be gone even though this load fails.
  EXPECT_EQ(m_shows.Load("Boss.xml"), 0);
  EXPECT_EQ(m_shows.GetShowCount(), 0);
}

}  // namespace
