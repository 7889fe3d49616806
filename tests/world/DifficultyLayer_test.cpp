/*
 * Builds the difficulty screen from progress written straight into the client's model, then reads
 * back the nodes it made: row tags, buttons, panel texts and positions. The progress, and in one
 * test the level table, must be set before EnterLevel, which stores the level id and enters the
 * screen. A test that needs the screen twice goes to screen 4 in between, so that the second entry
 * starts from the new progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"
#include "world/StoryScreenTest.h"

namespace {

using storytest::Model;
using storytest::Progress;

class DifficultyLayerTest : public storytest::StoryScreenTest {
 protected:
  void EnterLevel(int level) {
    Model()->m_currentBattleInfoId = level;
    Enter(DifficultyLayer::kScreenId);
  }
  std::string Tag(int row) const {
    const zivo::Node* tag = Screen<DifficultyLayer>(36)->GetRow(row)->getChildByName("difficultyTag");
    const auto* sprite = dynamic_cast<const zivo::Sprite*>(tag);
    if (!sprite) return "<none>";
    const std::string& path = sprite->getFileName();
    const size_t ui = path.rfind("UI/");
    // The path is cut at its last "UI/", so the expected tags hold whatever resource folder stands
    // in front. A path without "UI/" comes back whole.
    return ui == std::string::npos ? path : path.substr(ui);
  }
  std::string PanelText(const std::string& name) const {
    zivo::Sprite* panel = Screen<DifficultyLayer>(36)->GetPanel();
    const auto* label = dynamic_cast<const zivo::LabelTTF*>(panel ? panel->getChildByName(name) : nullptr);
    return label ? label->getString() : "<none>";
  }
};

TEST_F(DifficultyLayerTest, RowsShowTheDifficultiesClearedInOrder) {
  struct Case {
    short values[3];
    int cleared;
    std::vector<std::string> tags;
  };
  const std::string current = "UI/LevelMenu/tag_unPas.png";
  const std::string passed = "UI/LevelMenu/tag_pas.png";
  const std::string locked = "UI/LevelMenu/tag_lck.png";
  const std::vector<Case> cases = {
      {{0, 0, 0}, 0, {current, locked, locked}},
      {{1, 0, 1}, 1, {passed, current, locked}},
      {{1, 1, 0}, 2, {passed, passed, current}},
      {{1, 1, 1}, 3, {passed, passed, passed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    // Values count as cleared up to the first 0: {1, 0, 1} gives 1, because the clear behind the
    // gap is left out.
    Progress().m_levels[104] = {104, {c.values[0], c.values[1], c.values[2]}, {}};
    EnterLevel(104);
    DifficultyLayer* screen = Screen<DifficultyLayer>(36);
    EXPECT_EQ(screen->GetClearedCount(), c.cleared);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Tag(row), c.tags[row]) << "row " << row;
    EXPECT_EQ(named("fightButton")->isVisible(), c.cleared < 3);
    EXPECT_EQ(named("exploreButton")->isVisible(), c.cleared == 3);
    // The shown index equals the count. With three cleared it is 3, one past the last row, and
    // there is no panel for it.
    EXPECT_EQ(screen->GetShownIndex(), c.cleared);
    EXPECT_EQ(screen->GetPanel() != nullptr, c.cleared < 3) << "the panel of the current difficulty";
    if (c.cleared < 3) {
      // The panel sits under the current row, the rows after it below the panel.
      EXPECT_FLOAT_EQ(screen->GetPanel()->getPositionY(), 665 - 72 * c.cleared - 258);
      // With one cleared, the panel stands at 665 - 72 - 258 = 335 and row 2 at 665 - 72 - 332 =
      // 261. With two cleared the current row is the last one, so no row follows the panel.
      if (c.cleared < 2) {
        EXPECT_FLOAT_EQ(screen->GetRow(c.cleared + 1)->getPositionY(), 665 - 72 * c.cleared - 332);
      }
    }
    Enter(4);
  }
}

TEST_F(DifficultyLayerTest, ThePanelShowsCostConditionAndRewards) {
  // Level 104: difficulty 0 gives a first reward of tickets only; difficulty 1 has a victory condition.
  EnterLevel(104);
  EXPECT_EQ(PanelText("apCost"), "3");
  EXPECT_EQ(PanelText("condition"), TextString::GetTextString("CONDITION_NONE"));
  zivo::Sprite* panel = Screen<DifficultyLayer>(36)->GetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getChildByName("goldAmount"), nullptr) << "the first reward, not the win's gold";
  ASSERT_NE(panel->getChildByName("rewardIcon0"), nullptr);
  EXPECT_FLOAT_EQ(panel->getChildByName("rewardIcon0")->getPositionX(), 392) << "one item is centred";
  EXPECT_EQ(panel->getChildByName("rewardIcon1"), nullptr);

  Enter(4);
  // Clearing the first difficulty makes the second one current, which moves the cost from 3 to 5
  // and brings in its condition.
  Progress().m_levels[104] = {104, {1, 0, 0}, {}};
  EnterLevel(104);
  EXPECT_EQ(PanelText("apCost"), "5");
  // The expected text is taken from the table entry itself, so the check does not depend on the
  // wording.
  const CGLevelDifficulty* hard = CGLevelInfoManager::GetInstance()->GetLevelInfo(104)->GetDifficulty(1);
  EXPECT_EQ(PanelText("condition"), hard->m_specialInfo.getConditionDescription());
}

TEST_F(DifficultyLayerTest, RewardsShowGoldExpAndAtMostTwoItems) {
  // The first reward holds three cards, one more than the panel draws, so the missing rewardIcon2
  // below proves the limit.
  LoadLevelTable(
      "<Levels><Story id=\"1\" preid=\"-1\" name=\"Vault\">"
      "<Difficulty ap=\"4\"><Reward><Gold value=\"120\"/><Exp value=\"30\"/><Card id=\"1\" level=\"1\"/>"
      "<Card id=\"2\" level=\"1\"/><Card id=\"3\" level=\"1\"/></Reward></Difficulty>"
      "<Difficulty ap=\"4\"/><Difficulty ap=\"4\"/></Story></Levels>");
  EnterLevel(1);
  zivo::Sprite* panel = Screen<DifficultyLayer>(36)->GetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PanelText("goldAmount"), "120");
  EXPECT_EQ(PanelText("expAmount"), "30");
  ASSERT_NE(panel->getChildByName("rewardIcon1"), nullptr);
  EXPECT_FLOAT_EQ(panel->getChildByName("rewardIcon0")->getPositionX(), 327);
  EXPECT_FLOAT_EQ(panel->getChildByName("rewardIcon1")->getPositionX(), 463);
  EXPECT_EQ(panel->getChildByName("rewardIcon2"), nullptr);
  EXPECT_EQ(panel->getChildByName("noReward"), nullptr);

  // A difficulty without rewards draws no reward line.
  Enter(4);
  // The panel now belongs to the second difficulty, which has no Reward element in the table
  // above.
  Progress().m_levels[1] = {1, {1, 0, 0}, {}};
  EnterLevel(1);
  EXPECT_EQ(Screen<DifficultyLayer>(36)->GetPanel()->getChildByName("noReward"), nullptr);
  EXPECT_EQ(Screen<DifficultyLayer>(36)->GetPanel()->getChildByName("goldAmount"), nullptr);
}

TEST_F(DifficultyLayerTest, ALevelMissingFromTheTableBuildsNothing) {
  EnterLevel(9999);
  EXPECT_FALSE(named("fightButton")->isVisible());
  EXPECT_EQ(Screen<DifficultyLayer>(36)->GetRow(0), nullptr);
  const int requests = Requests();
  // The handler is called directly because the fight button is hidden for this level. The request
  // count taken before it shows whether the call asked the server for a battle.
  Screen<DifficultyLayer>(36)->onClickBattle(nullptr, 0);
  step(3);
  EXPECT_EQ(rootScene()->GetCurrentLayer(), DifficultyLayer::kScreenId);
  EXPECT_EQ(Requests(), requests);
}

}  // namespace
