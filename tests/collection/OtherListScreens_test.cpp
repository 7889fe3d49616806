/*
 * Runs the strategy and inscription selection lists and checks what a CardSelectInfo block carries
 * in and out. Each test prepares the player's data, fills a block with candidates, a mode and a
 * return screen, and enters the list with a pointer to that block. The list writes picks and the
 * current filter straight into the block, so the tests read results from it even after the screen
 * has changed. Strategy candidates come from the model and need the login first, while inscription
 * candidates are written by hand as owned counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CollectionScreenTest.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "collection/list/CGInscriptionScrollView.h"
#include "collection/list/CGListFilter.h"
#include "collection/list/CGStrategyScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/detail/CGInscriptionDetailLayer.h"
#include "ui/detail/CGStrategyDetailVariants.h"
#include "ui/widget/InscriptionSprite.h"
#include "ui/widget/StrategySprite.h"

namespace collectiontest {
namespace {

class OtherListScreensTest : public CollectionScreenTest {
 protected:
  void SetUp() override {
    CollectionScreenTest::SetUp();
    // The lineup test ends on screen 21; with a fake there, waitForScreen(21) can see the change
    // without the real screen being built.
    CGScreenFactories::SetScreen(21, &fakes::makeFake<21>);
  }
  // Strategies on the server before the login: (strategy id, level) each.
  void startWithStrategies(const std::vector<std::pair<int, int>>& strategies) {
    DevPlayer& player = addPlayer(100);
    for (auto [id, level] : strategies) {
      cardbattle::StrategyInfo strategy;
      strategy.m_StrategyUID = world().NewUid();
      strategy.m_StrategyID = id;
      strategy.m_Level = level;
      // The key repeats the UID inside the record. Every strategy gets a fresh UID, so entries
      // with the same id and level, such as {3, 1} twice, stay two separate instances.
      player.m_info.insert_strategy(strategy.m_StrategyUID, strategy);
    }
    logIn();
    runRootScene();
  }
  // Call this after startWithStrategies, since the candidates are read from the model. The block
  // has to outlive the list, which keeps writing to it. Modes that return to the caller go to
  // screen 16; the lineup test ends on 21 although its block names 16 as well.
  CardSelectInfo strategyBlock(int mode, int maxCount) {
    CardSelectInfo block;
    block.m_mode = mode;
    block.m_returnLayer = 16;
    block.m_maxCount = maxCount;
    model()->GetAllStrategies(block.m_candidates);
    return block;
  }
  // Gives the entries in grid order, so entry i belongs to the widget that strategyWidget returns
  // for index i.
  static std::vector<std::pair<int, long long>> shown(const StrategySelectLayer* list) {
    std::vector<std::pair<int, long long>> entries;
    for (const cardbattle::StrategyInfo& s : list->GetGrid()->GetShown())
      entries.push_back({s.m_StrategyID, s.m_StrategyUID});
    return entries;
  }
  // The grid hands out base pointers, and the cast relies on a strategy grid holding nothing but
  // StrategySprite. An index past the end throws from at() and so fails the test.
  static StrategySprite* strategyWidget(const StrategySelectLayer* list, size_t index) {
    return static_cast<StrategySprite*>(list->GetGrid()->GetSprites().at(index));
  }
};

TEST_F(OtherListScreensTest, StrategiesSortRarerFirstAndEqualOnesByInstanceId) {
  // The starter strategy 1 (rare 1, level 1) and: 3 (rare 0), 1 again at level 1 and at level 2, 2 (rare 1).
  startWithStrategies({{3, 1}, {1, 1}, {1, 2}, {2, 1}});
  CardSelectInfo block = strategyBlock(CardSelectInfo::E_MODE_SINGLE, 1);
  CGScreenFactories::SetScreen(16, &fakes::makeFake<16>);
  auto* list = enter<StrategySelectLayer>(StrategySelectLayer::kScreenId, &block, 16);
  std::vector<std::pair<int, long long>> entries = shown(list);
  ASSERT_EQ(entries.size(), 5u);
  std::vector<int> ids;
  for (auto& e : entries) ids.push_back(e.first);
  // Four added strategies and the starter make five. The level 2 copy of id 1 leads, the two level
  // 1 copies follow, then id 2 of the same rarity, and id 3 comes last with rarity 0.
  EXPECT_EQ(ids, std::vector<int>({1, 1, 1, 2, 3}));
  EXPECT_EQ(list->GetGrid()->GetShown()[0].m_Level, 2);
  EXPECT_LT(entries[1].second, entries[2].second) << "equal keys by instance id";
  EXPECT_EQ(list->GetInfoPanel(), nullptr) << "no tip outside mode 3";
  // Single mode needs no confirmation: the tap below both picks the strategy and leaves the
  // screen.
  EXPECT_EQ(list->GetOkButton(), nullptr);

  // Index 3 is strategy 2, the first entry after the three copies of id 1.
  tapNode(strategyWidget(list, 3));
  ASSERT_TRUE(waitForScreen(16));
  EXPECT_EQ(block.m_selected, std::vector<long long>({entries[3].second}));
}

TEST_F(OtherListScreensTest, StrategySonsStopAtTheMaximumAndShowTheirExperience) {
  startWithStrategies({{3, 1}, {3, 1}});
  CGScreenFactories::SetScreen(16, &fakes::makeFake<16>);
  CardSelectInfo block = strategyBlock(CardSelectInfo::E_MODE_MULTIPLE_OK, 2);
  auto* list = enter<StrategySelectLayer>(StrategySelectLayer::kScreenId, &block, 16);
  ASSERT_NE(list->GetOkButton(), nullptr);
  // The starter sorts to index 0 because it is rarer than the two copies of strategy 3 at indexes
  // 1 and 2. Those two fill the maximum of 2, so the third tap, on index 0, has to bring up the
  // box.
  tapNode(strategyWidget(list, 1));
  tapNode(strategyWidget(list, 2));
  tapNode(strategyWidget(list, 0));
  waitForBox();
  EXPECT_EQ(shownBoxText(), "You can choose at most 2 strategies.");
  dismissBox();
  // The refused tap neither adds an entry nor pushes out an earlier one.
  EXPECT_EQ(block.m_selected.size(), 2u);
  ASSERT_NE(list->GetInfoPanel(), nullptr);
  // The label is compared with CalcExp() instead of a fixed number, so changed experience tables
  // don't break the test. The check for a value above zero keeps a panel that shows 0 from
  // passing.
  EXPECT_EQ(static_cast<zivo::LabelTTF*>(list->GetInfoPanel()->getChildren().at(0))->getString(),
            "Experience: " + std::to_string(list->CalcExp()));
  EXPECT_GT(list->CalcExp(), 0);
  tapNode(strategyWidget(list, 1));  // off again
  EXPECT_EQ(block.m_selected.size(), 1u);
}

TEST_F(OtherListScreensTest, AStrategyPutOnLeadsToTheLineupEditor) {
  startWithStrategies({{2, 1}});
  CardSelectInfo block = strategyBlock(CardSelectInfo::E_MODE_LINEUP, 1);
  auto* list = enter<StrategySelectLayer>(StrategySelectLayer::kScreenId, &block, 21);
  // Index 1 is strategy 2, behind the starter with the lower id. In lineup mode a tap opens the
  // detail layer and doesn't pick yet; the pick happens at changeButton.
  tapNode(strategyWidget(list, 1));
  ASSERT_NE(dynamic_cast<CGStrategyDetailDeckSelectLayer*>(list->GetDetail()), nullptr);
  // Taken before changeButton is tapped, because the list and its detail can't be relied on once
  // the screen has changed.
  const long long chosen =
      static_cast<CGStrategyDetailLayer*>(list->GetDetail())->GetStrategyInfo().m_StrategyUID;
  tapNamed("changeButton");
  ASSERT_TRUE(waitForScreen(21));
  EXPECT_EQ(block.m_selected, std::vector<long long>({chosen}));
}

class InscriptionListTest : public OtherListScreensTest {
 protected:
  // Inscriptions by the owned count: 2000 (rare 1) 2, 2030 (rare 2) 1, 2070 (rare 3) 0, 2060 (rare 1) 4,
  // and 1 of an id without a definition.
  CardSelectInfo inscriptionBlock() {
    CardSelectInfo block;
    block.m_mode = CardSelectInfo::E_MODE_SINGLE;
    block.m_returnLayer = 91;
    block.m_maxCount = 1;
    block.m_filter = 0;
    // Despite its name, m_disabled maps an inscription id to its owned count here. All five ids
    // become candidates, so the grid itself has to leave out 2070, which has count 0, and 9999,
    // which has no definition.
    block.m_disabled = {{2000, 2}, {2030, 1}, {2070, 0}, {2060, 4}, {9999, 1}};
    for (const auto& entry : block.m_disabled) block.m_candidates.insert(entry.first);
    return block;
  }
  static std::vector<int> shownIds(const InscriptionSelectLayer* list) {
    std::vector<int> ids;
    for (const cardbattle::InscriptionInfo& entry : list->GetGrid()->GetShown())
      ids.push_back(entry.m_inscriptionId);
    return ids;
  }
};

TEST_F(InscriptionListTest, OwnedInscriptionsByRarityInIdOrder) {
  start(100);
  CardSelectInfo block = inscriptionBlock();
  auto* list = enter<InscriptionSelectLayer>(InscriptionSelectLayer::kScreenId, &block, 91);
  // Filter 0 shows every owned inscription and 1 to 3 select one rarity. Filter 3 stays empty
  // because the only rarity 3 inscription, 2070, is not owned.
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {0, {2000, 2030, 2060}}, {1, {2000, 2060}}, {2, {2030}}, {3, {}}, {5, {}}};
  for (const auto& [filter, ids] : cases) {
    list->SetFilter(filter);
    EXPECT_EQ(shownIds(list), ids) << "filter " << filter;
    EXPECT_EQ(block.m_filter, filter);
  }
  EXPECT_EQ(list->GetFilterControls()->GetSortRows().size(), 6u);
  // The loop ended on filter 5 with an empty grid. Filter 0 brings back three widgets, so index 2
  // is 2060.
  list->SetFilter(0);
  tapNode(list->GetGrid()->GetSprites().at(2));
  ASSERT_TRUE(waitForScreen(91));
  EXPECT_EQ(block.m_selected, std::vector<long long>({2060}));
}

// The inscription widget refuses every touch while it conflicts, its long press too.
TEST_F(InscriptionListTest, ConflictsWithTheBlocksCardAreDimmedAndRefuseTouches) {
  start(100);
  // A card and an inscription of the packaged tables whose skills conflict.
  int cardId = 0, conflicting = 0;
  for (int id : cardbattle::InscriptionBaseInfo::GetInscriptionIds()) {
    // The test on conflicting in the loop condition ends the search at the first pair found, also
    // for the remaining ids of the outer loop. Searching the tables avoids tying the test to one
    // fixed pair.
    for (int card = 1; card <= 40 && conflicting == 0; ++card) {
      if (cardbattle::InscriptionBaseInfo::GetConflict(card, id)) cardId = card, conflicting = id;
    }
  }
  ASSERT_NE(conflicting, 0);
  CardSelectInfo block = inscriptionBlock();
  // A count of 1 makes the inscription owned; with 0 the grid would not show it and dimmed would
  // stay null.
  block.m_disabled[conflicting] = 1;
  block.m_candidates.insert(conflicting);
  // m_extra carries the id of the card that the list checks each inscription against.
  block.m_extra = cardId;
  auto* list = enter<InscriptionSelectLayer>(InscriptionSelectLayer::kScreenId, &block, 91);
  InscriptionSprite* dimmed = nullptr;
  InscriptionSprite* free = nullptr;
  for (CGPressControl* widget : list->GetGrid()->GetSprites()) {
    auto* entry = static_cast<InscriptionSprite*>(widget);
    const bool conflicts = cardbattle::InscriptionBaseInfo::GetConflict(cardId, entry->GetId());
    zivo::Node* tag = entry->findDescendantByName("conflictTag");
    // A missing tag and a hidden tag both count as no conflict.
    EXPECT_EQ(tag != nullptr && tag->isVisible(), conflicts) << entry->GetId();
    if (entry->GetId() == conflicting) dimmed = entry;
    if (!conflicts) free = entry;
  }
  ASSERT_NE(dimmed, nullptr);
  ASSERT_NE(free, nullptr);
  tapNode(dimmed);
  // Gives a wrongly accepted tap a few frames to take effect before the selection is checked.
  step(3);
  EXPECT_TRUE(block.m_selected.empty());
  // Holds the touch for 1.1 seconds at a point inside the widget. The same gesture opens the
  // detail of the free widget, which proves that it is long enough and that the dimmed one really
  // refused it.
  auto longPress = [&](zivo::Node* widget) {
    const zivo::Vec2 at = widget->convertToWorldSpace(zivo::Vec2(20, 20));
    touchDown(at);
    stepSeconds(1.1);
    touchUp(at);
  };
  longPress(dimmed);
  EXPECT_EQ(list->GetDetail(), nullptr);
  longPress(free);
  EXPECT_NE(dynamic_cast<CGInscriptionDetailLayer*>(list->GetDetail()), nullptr);

  // Taps pick only in mode 0; the return leaves the selection as it is.
  tapNamed("closeButton");
  EXPECT_EQ(list->GetDetail(), nullptr);
  // The list reads the mode through the block pointer when the tap comes, so a change made while
  // the screen is open takes effect.
  block.m_mode = CardSelectInfo::E_MODE_MULTIPLE;
  block.m_selected = {2000};
  tapNode(free);
  EXPECT_EQ(block.m_selected, std::vector<long long>({2000}));
  tapNamed("returnButton");
  ASSERT_TRUE(waitForScreen(91));
  EXPECT_EQ(block.m_selected, std::vector<long long>({2000}));
}

}  // namespace
}  // namespace collectiontest
