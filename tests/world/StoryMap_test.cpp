/*
 * Checks the world map's field list and the level list of one field. Progress and the current
 * field id are written into the client's model, a screen is entered, and the rows are read back by
 * name, child nodes and position. Rows are built from the model on entry, so a change needs
 * another Enter before it shows. The two lists count clears differently: the map adds up
 * difficulties in any order, while a level's stars stop at the first gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/control/ScrollView.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "world/StoryScreenTest.h"

namespace {

using storytest::Model;
using storytest::Progress;

class StoryMapTest : public storytest::StoryScreenTest {
 protected:
  static std::vector<std::string> RowNames(const CGStoryList& list) {
    std::vector<std::string> names;
    for (const CGControlButton* row : list.GetRows()) names.push_back(row->getName());
    return names;
  }
  static std::string Text(const zivo::Node* row, const std::string& name) {
    const zivo::Node* node = row ? row->getChildByName(name) : nullptr;
    if (const auto* number = dynamic_cast<const zivo::LabelBMFont*>(node)) return number->getString();
    if (const auto* label = dynamic_cast<const zivo::LabelTTF*>(node)) return label->getString();
    return "<none>";
  }
  static int Stars(const zivo::Node* row) {
    int stars = 0;
    // A star counts by the presence of its node, not by its picture or visibility. The row must
    // not be null.
    for (int j = 0; j < 3; ++j) stars += row->getChildByName("star" + std::to_string(j)) ? 1 : 0;
    return stars;
  }
};

TEST_F(StoryMapTest, TheWorldMapListsTheOpenFieldsAndTheFirstClosedOne) {
  struct Case {
    std::vector<int> cleared;
    std::vector<std::string> rows;
    std::string firstProgress;
    std::string firstProfit;
  };
  // Each id listed clears one difficulty of its level, so levels 101 to 104 give "04/12" and a
  // profit of 400. Clears in the other fields leave the first row's numbers as they are.
  const std::vector<Case> cases = {
      {{}, {"field1", "field2"}, "00/12", "0"},
      {{101, 102, 103, 104}, {"field1", "field2", "field3"}, "04/12", "400"},
      {{101, 102, 103, 104, 201, 202, 203, 204, 301}, {"field1", "field2", "field3"}, "04/12", "400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    // Starts from empty progress, since clears of the case before would otherwise stay and open
    // more fields.
    Progress() = CGPlayerLevelProcess();
    for (int id : c.cleared) {
      Progress().m_levels[id].m_levelId = id;
      Progress().m_levels[id].m_difficultyClear[0] = 1;
    }
    Enter(WorldLayer::kScreenId);
    const CGStoryList& list = Screen<WorldLayer>(5)->GetList();
    EXPECT_EQ(RowNames(list), c.rows);
    EXPECT_EQ(Text(list.GetRows()[0], "fieldProgress"), c.firstProgress);
    EXPECT_EQ(Text(list.GetRows()[0], "fieldProfit"), c.firstProfit);
    const CGControlButton* last = list.GetRows().back();
    // Only the last case clears nine levels. In the first two the list ends with a closed row,
    // field2 and then field3; in the last one field3 is open as well.
    const bool allOpen = c.cleared.size() == 9;
    EXPECT_EQ(last->isEnabled(), allOpen) << "the first closed field ends the list";
    if (!allOpen) {
      EXPECT_EQ(last->getChildByName("fieldProgress"), nullptr) << "a closed field shows its name only";
    }
    Enter(4);
  }
}

TEST_F(StoryMapTest, TheWorldMapCountsDifficultiesAndMarksNewFields) {
  // Two clears here and one behind a gap in level 102 add up to 3, so the map shows "03/12" and
  // 300. The level list would give level 102 no star.
  Progress().m_levels[101] = {101, {1, 1, 0}, {}};
  Progress().m_levels[102] = {102, {0, 0, 1}, {}};
  Model()->m_newBattleField = {1};
  Model()->m_newBattleFieldCount = 1;
  Model()->m_newCampaignCount = 3;
  Enter(WorldLayer::kScreenId);
  WorldLayer* world = Screen<WorldLayer>(5);
  const zivo::Node* first = world->GetList().GetRows()[0];
  EXPECT_EQ(Text(first, "fieldProgress"), "03/12") << "every difficulty above 0 counts on the map";
  EXPECT_EQ(Text(first, "fieldProfit"), "300");
  EXPECT_NE(first->getChildByName("newMark"), nullptr);
  // The count and the list of new fields are cleared at different times: the count on entering the
  // map, the field's own entry only when the field is tapped.
  EXPECT_EQ(Model()->m_newBattleFieldCount, 0) << "entering the map clears the count";
  const zivo::Node* badge = world->GetTowerPageButton()->getChildByName("towerBadge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(Text(badge, "badgeNumber"), "3");

  tapNamed("field1");
  ASSERT_TRUE(WaitForScreen(LevelLayer::kScreenId));
  EXPECT_EQ(Model()->m_currentBattleFieldId, 1);
  EXPECT_TRUE(Model()->m_newBattleField.empty()) << "an opened field is no longer new";
  Model()->m_newCampaignCount = 0;
  Enter(WorldLayer::kScreenId);
  EXPECT_EQ(Screen<WorldLayer>(5)->GetList().GetRows()[0]->getChildByName("newMark"), nullptr);
  EXPECT_EQ(Screen<WorldLayer>(5)->GetTowerPageButton()->getChildByName("towerBadge"), nullptr);
}

TEST_F(StoryMapTest, RowsSlideInFromTheRightLowerOnesFirst) {
  // With fields 1 and 2 cleared the map has three rows, which the comparison of rows[2] with
  // rows[0] needs.
  Clear(Model()->m_playerInfo, {101, 102, 103, 104, 201, 202, 203, 204});
  Enter(WorldLayer::kScreenId);
  WorldLayer* world = Screen<WorldLayer>(5);
  // The position is set by hand: 1 is fully moved out, 0 is at rest. The rows leave to the right
  // while the page button goes left, from 111 to 111 - 320 = -209.
  world->SetAnimatePosition(1);
  for (const CGControlButton* row : world->GetList().GetRows()) EXPECT_GE(row->getPositionX(), 649);
  EXPECT_FLOAT_EQ(world->GetStoryPageButton()->getPositionX(), 111 - 320);
  world->SetAnimatePosition(0.5f);
  const auto& rows = world->GetList().GetRows();
  EXPECT_GT(rows[2]->getPositionX(), rows[0]->getPositionX()) << "lower rows move out first and in last";
  world->SetAnimatePosition(0);
  for (const CGControlButton* row : world->GetList().GetRows()) EXPECT_FLOAT_EQ(row->getPositionX(), 55);
}

TEST_F(StoryMapTest, TheLevelListShowsStarsInOrderAndOpensLevelsOneAfterTheOther) {
  struct Case {
    short values[3];
    int stars;
  };
  // Stars stop at the first 0, so {1, 0, 1} earns one and {0, 1, 1} none.
  const std::vector<Case> cases = {
      {{0, 0, 0}, 0}, {{1, 0, 1}, 1}, {{1, 1, 0}, 2}, {{1, 1, 1}, 3}, {{0, 1, 1}, 0}};
  Model()->m_currentBattleFieldId = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    Progress() = CGPlayerLevelProcess();
    Progress().m_levels[101] = {101, {c.values[0], c.values[1], c.values[2]}, {}};
    Enter(LevelLayer::kScreenId);
    const auto& rows = Screen<LevelLayer>(6)->GetList().GetRows();
    // Only the first difficulty decides. With it cleared there are three rows, level 101, the open
    // next level and a closed one; without it the closed second row ends the list.
    const bool next = c.values[0] != 0;
    ASSERT_EQ(rows.size(), next ? 3u : 2u) << "the first closed level ends the list";
    EXPECT_EQ(Stars(rows[0]), c.stars);
    EXPECT_EQ(rows[1]->isEnabled(), next) << "the next level opens with the first difficulty";
    EXPECT_FALSE(rows.back()->isEnabled());
    EXPECT_EQ(Model()->m_currentBattleBackGround, 1);
    Enter(4);
  }
}

TEST_F(StoryMapTest, TheLevelListKeepsEachFieldsScrollPosition) {
  // A field of seven open levels is taller than the view.
  std::string table = "<Levels>";
  for (int id = 1; id <= 7; ++id) {
    // No progress is set for these levels: a preid of -1 leaves them open, so the list does not
    // stop early and shows seven rows.
    table += "<Story id=\"" + std::to_string(id) + "\" preid=\"-1\" name=\"L" + std::to_string(id) +
             "\"><Difficulty ap=\"1\"/><Difficulty ap=\"1\"/><Difficulty ap=\"1\"/></Story>";
  }
  table += "<BattleField bfid=\"1\" name=\"Long\">";
  for (int id = 1; id <= 7; ++id) table += "<BattleId id=\"" + std::to_string(id) + "\"/>";
  table += "</BattleField><BattleField bfid=\"2\" name=\"Short\"><BattleId id=\"1\"/></BattleField></Levels>";
  LoadLevelTable(table);

  Model()->m_currentBattleFieldId = 1;
  Enter(LevelLayer::kScreenId);
  zivo::ScrollView* view = Screen<LevelLayer>(6)->GetList().GetView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(Screen<LevelLayer>(6)->GetList().GetRows().size(), 7u);
  EXPECT_EQ(view->getContentOffset(), zivo::Vec2(0, 0)) << "a long list shows its bottom part first";
  view->setContentOffset(zivo::Vec2(0, -120), false);
  // The offset is read back instead of taken as -120, since the view may limit it. It must differ
  // from (0, 0), or the check at the end could not tell a kept offset from a fresh start.
  const zivo::Vec2 left = view->getContentOffset();
  ASSERT_NE(left, zivo::Vec2(0, 0));
  // Leaving the level list is what stores the offset, under the field that was shown. The visit to
  // field 2 then shows that it is not handed to another field.
  Enter(WorldLayer::kScreenId);
  Model()->m_currentBattleFieldId = 2;
  Enter(LevelLayer::kScreenId);
  EXPECT_EQ(Screen<LevelLayer>(6)->GetList().GetView()->getContentOffset(), zivo::Vec2(0, 0))
      << "another field starts at the bottom";
  Enter(WorldLayer::kScreenId);
  Model()->m_currentBattleFieldId = 1;
  Enter(LevelLayer::kScreenId);
  EXPECT_EQ(Screen<LevelLayer>(6)->GetList().GetView()->getContentOffset(), left);
}

// An entry for a field the table does not have builds nothing, and leaving it keeps no offset.
TEST_F(StoryMapTest, LeavingTheLevelListOfAMissingFieldIsSafe) {
  Model()->m_currentBattleFieldId = 99;
  // 7 is a marker: entering a field from the table would overwrite it, as field 1 does with 1 in
  // the test of the stars, so its survival shows that the entry changed nothing.
  Model()->m_currentBattleBackGround = 7;
  Enter(LevelLayer::kScreenId);
  // The pointer is read again after the screen has been left, because the saved offsets are
  // written at that moment.
  LevelLayer* levels = Screen<LevelLayer>(6);
  EXPECT_EQ(levels->GetList().GetView(), nullptr);
  EXPECT_EQ(named("titleLabel"), nullptr);
  EXPECT_EQ(Model()->m_currentBattleBackGround, 7);
  Enter(WorldLayer::kScreenId);
  EXPECT_TRUE(levels->GetSavedOffsets().empty());
}

}  // namespace
