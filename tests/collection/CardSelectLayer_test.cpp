/*
 * Drives the card selection lists through the real root scene. A test logs a player in, fills a
 * CardSelectInfo block from the client's model, hands the screen a pointer to it, then taps
 * widgets and compares both the widgets and the block. The block is the shared state: the list
 * reads candidates, marks and filter from it and writes the filter and the selection back, so it
 * has to outlive the visit. The order is start, then the block, then the list, because the
 * candidates come from the logged-in model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CollectionScreenTest.h"
#include "collection/list/CGCardScrollView.h"
#include "collection/list/CGListFilter.h"
#include "collection/list/CGStrategyScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/detail/CGCardDetailVariants.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSprite.h"

namespace collectiontest {
namespace {

// The fixture collection: the starter cards 1, 9, 17, 25 (rare 0, in lineup 1) and 2 (twice, rare 1), 4
// (rare 2), 6 (rare 3), 8 (rare 4), 41 (a gold material, rare 2) and 43 (an experience material, rare 2).
const std::vector<int> kExtraCards = {2, 2, 4, 6, 8, 41, 43};

class CardSelectLayerTest : public CollectionScreenTest {
 protected:
  // Runs after the base set-up, so the fake holds id 21 even if registerScreens has put a screen
  // there. A lineup pick leads to that id.
  void SetUp() override {
    CollectionScreenTest::SetUp();
    CGScreenFactories::SetScreen(21, &fakes::makeFake<21>);
  }

  // A block over every owned card, as a caller (screen 19) fills it.
  CardSelectInfo blockOfAll(int mode, int maxCount = 1) {
    // Needs start() to have run: the candidates are read from the client's model, which the login
    // fills.
    CardSelectInfo block;
    block.m_mode = mode;
    block.m_returnLayer = 19;
    block.m_maxCount = maxCount;
    model()->GetAllCards(block.m_candidates);
    return block;
  }
  // The list keeps working on the caller's block, so pass one that lives until the test is done
  // with the list. The 19 matches the return layer set in blockOfAll.
  CardSelectLayer* openList(CardSelectInfo& block, int id = CardSelectLayer::kScreenId) {
    return enter<CardSelectLayer>(id, &block, 19);
  }
  static std::vector<int> shownCardIds(const CardSelectLayer* list) {
    std::vector<int> ids;
    for (const cardbattle::CardWareInfo& card : list->GetGrid()->GetShown()) ids.push_back(card.m_CardID);
    return ids;
  }
  // Looks a card up by instance id, since two copies share a card id. Gives nullptr for a card
  // that the current filter hides.
  static CardSprite* widgetOf(const CardSelectLayer* list, long long uid) {
    for (CGPressControl* widget : list->GetGrid()->GetSprites()) {
      auto* card = static_cast<CardSprite*>(widget);
      if (card->GetCardInfo().m_CardUID == uid) return card;
    }
    return nullptr;
  }
  // A mark that was never created counts as hidden, so a test need not know whether the widget
  // builds its marks up front.
  static bool shown(zivo::Node* widget, const char* mark) {
    zivo::Node* node = widget->findDescendantByName(mark);
    return node != nullptr && node->isVisible();
  }
};

// Filters 0 to 4 select by rarity, 5 by lineup and 6 takes everything. Unknown values such as 7
// and -1 give an empty list, not the full one. In the full list card 8 (rare 4) leads, the rare 0
// starters follow by id, and the materials close it with 43 ahead of 41.
TEST_F(CardSelectLayerTest, FiltersKeepTheirCardsInTheListOrder) {
  start(100, kExtraCards);
  struct Case {
    int filter;
    std::vector<int> cardIds;
  };
  // Rarer first, then lower card ids; equal cards by instance id; materials (keyed by their id) last.
  const Case cases[] = {
      {6, {8, 6, 4, 2, 2, 1, 9, 17, 25, 43, 41}},
      {0, {1, 9, 17, 25}},
      {1, {2, 2}},
      {2, {4, 43, 41}},
      {3, {6}},
      {4, {8}},
      {5, {1, 9, 17, 25}},  // in a lineup
      {7, {}},
      {-1, {}},
  };
  // One list serves all the cases, so each filter has to start again from the candidates:
  // filtering what the last case left would make filter 1 empty after filter 0.
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_SINGLE);
  CardSelectLayer* list = openList(block);
  for (const Case& c : cases) {
    list->SetFilter(c.filter);
    EXPECT_EQ(shownCardIds(list), c.cardIds) << "filter " << c.filter;
    EXPECT_EQ(block.m_filter, c.filter);
  }
  // The comma sets filter 1 before the shown cards are taken; the last case, -1, left the list
  // empty.
  const std::vector<cardbattle::CardWareInfo>& twins = (list->SetFilter(1), list->GetGrid()->GetShown());
  ASSERT_EQ(twins.size(), 2u);
  EXPECT_LT(twins[0].m_CardUID, twins[1].m_CardUID);
}

TEST_F(CardSelectLayerTest, TheFilterPopupChoosesAndTheBlockKeepsTheChoice) {
  start(100, kExtraCards);
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_SINGLE);
  CardSelectLayer* list = openList(block);
  CGListFilter* filter = list->GetFilterControls();
  tapNamed("sortButton");
  EXPECT_TRUE(filter->IsSortShown());
  tapNamed("sortRow3");
  EXPECT_FALSE(filter->IsSortShown());
  EXPECT_EQ(shownCardIds(list), std::vector<int>({6}));
  EXPECT_EQ(block.m_filter, 3);
  EXPECT_EQ(filter->GetSortLabel()->getString(), "A");
  // A touch anywhere else closes the pop-up.
  tapNamed("sortButton");
  // The point lies outside the pop-up. Down and up are both sent, as for a real tap.
  touchDown(zivo::Vec2(620, 100));
  touchUp(zivo::Vec2(620, 100));
  EXPECT_FALSE(filter->IsSortShown());

  // The caller keeps its block: the list opens filtered as the player left it.
  tapNamed("returnButton");
  ASSERT_TRUE(waitForScreen(19));
  // The same block goes in again with m_filter still 3, so opening must read the filter and not
  // reset it.
  list = openList(block);
  EXPECT_EQ(list->GetFilter(), 3);
  EXPECT_EQ(shownCardIds(list), std::vector<int>({6}));
}

TEST_F(CardSelectLayerTest, MarksShowTheBlocksReasonsAndDisabledCardsAreNotPicked) {
  start(100, kExtraCards);
  // Six different cards, one for each state. The two copies of card 2 come in ascending instance
  // id, so they can carry different lock flags.
  const long long inLineup = cardsOf(6).front(), overCost = cardsOf(8).front(), locked = cardsOf(4).front();
  const long long lockBadge = cardsOf(2)[0], noLockBadge = cardsOf(2)[1], deckBadge = cardsOf(1).front();
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_SINGLE);
  // A reason sits in the low 16 bits and the excess cost above them: 3 << 16 means three over. The
  // plain 8 disables a card without a reason mark.
  block.m_disabled = {{inLineup, CardSprite::E_REASON_IN_DECK},
                      {overCost, CardSprite::E_REASON_OVER_COST | (3 << 16)},
                      {locked, 8}};
  // For the deck mark the key alone counts, as the stored 0 still shows it. A lock flag shows only
  // when its value is not 0.
  block.m_deckMarks = {{deckBadge, 0}};
  block.m_lockFlags = {{lockBadge, 1}, {noLockBadge, 0}};
  CardSelectLayer* list = openList(block);
  struct Case {
    long long uid;
    bool enabled, reason, inDeck, lock;
  };
  const Case cases[] = {
      {inLineup, false, true, false, false},    {overCost, false, true, false, false},
      {locked, false, false, false, false},     {lockBadge, true, false, false, true},
      {noLockBadge, true, false, false, false}, {deckBadge, true, false, true, false},
  };
  for (const Case& c : cases) {
    CardSprite* card = widgetOf(list, c.uid);
    ASSERT_NE(card, nullptr) << c.uid;
    EXPECT_EQ(card->IsCardEnabled(), c.enabled) << c.uid;
    EXPECT_EQ(shown(card, "disabledMask"), !c.enabled) << c.uid;
    EXPECT_EQ(shown(card, "reasonMark"), c.reason) << c.uid;
    EXPECT_EQ(shown(card, "inDeckMark"), c.inDeck) << c.uid;
    EXPECT_EQ(shown(card, "lockMark"), c.lock) << c.uid;
  }
  // The one child is the figure for the 3 packed above the reason.
  EXPECT_EQ(widgetOf(list, overCost)->findDescendantByName("reasonMark")->getChildrenCount(), 1u)
      << "excess cost";

  // A disabled card reports no tap, but its long press opens the detail.
  tapNode(widgetOf(list, inLineup));
  // A few frames give a wrongly accepted pick time to show before the selection is checked.
  step(3);
  EXPECT_TRUE(block.m_selected.empty());
  EXPECT_EQ(rootScene()->GetCurrentLayer(), CardSelectLayer::kScreenId);
  const zivo::Vec2 at = widgetOf(list, inLineup)->convertToWorldSpace(zivo::Vec2(100, 150));
  touchDown(at);
  // The hold must outlast the long-press delay before the finger lifts, or the touch would be an
  // ordinary tap.
  stepSeconds(1.1);
  touchUp(at);
  ASSERT_NE(dynamic_cast<CGCardDetailLayer*>(list->GetDetail()), nullptr);
  EXPECT_EQ(static_cast<CGCardDetailLayer*>(list->GetDetail())->GetCardInfo().m_CardUID, inLineup);
}

TEST_F(CardSelectLayerTest, SinglePickIsWrittenBackToTheCaller) {
  start(100, kExtraCards);
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_SINGLE);
  CardSelectLayer* list = openList(block);
  // In single mode there is nothing to confirm: the tap itself picks the card and leaves.
  EXPECT_EQ(list->GetOkButton(), nullptr);
  tapNode(widgetOf(list, cardsOf(8).front()));
  ASSERT_TRUE(waitForScreen(19));
  EXPECT_EQ(block.m_selected, std::vector<long long>({cardsOf(8).front()}));
}

TEST_F(CardSelectLayerTest, MultipleTogglesUpToTheMaximumOkKeepsReturnRestores) {
  start(100, kExtraCards);
  const long long a = cardsOf(8).front(), b = cardsOf(6).front(), c = cardsOf(4).front();
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_MULTIPLE_OK, 2);
  // The block arrives with a selection, so the test can tell restoring it from clearing it.
  block.m_selected = {c};
  CardSelectLayer* list = openList(block);
  ASSERT_NE(list->GetOkButton(), nullptr);
  // Taking c off frees a place, so a and b fill the maximum of two. The selection keeps the order
  // of the taps.
  tapNode(widgetOf(list, c));  // off
  tapNode(widgetOf(list, a));
  tapNode(widgetOf(list, b));
  EXPECT_EQ(block.m_selected, std::vector<long long>({a, b}));
  EXPECT_TRUE(widgetOf(list, a)->IsSelect());
  tapNode(widgetOf(list, c));  // one too many
  waitForBox();
  EXPECT_EQ(shownBoxText(), "You can choose at most 2 cards.");
  EXPECT_EQ(block.m_selected, std::vector<long long>({a, b}));
  // The refused card must not look chosen either, or widget and block would disagree.
  EXPECT_FALSE(widgetOf(list, c)->IsSelect());
  dismissBox();

  // Return: the selection the block came with.
  tapNamed("returnButton");
  ASSERT_TRUE(waitForScreen(19));
  EXPECT_EQ(block.m_selected, std::vector<long long>({c}));

  // OK keeps the changes.
  list = openList(block);
  // The visit starts from the restored {c}, so adding a gives {c, a}, which is still within two.
  tapNode(widgetOf(list, a));
  tapNamed("okButton");
  ASSERT_TRUE(waitForScreen(19));
  EXPECT_EQ(block.m_selected, std::vector<long long>({c, a}));
}

TEST_F(CardSelectLayerTest, LineupPickStartsEmptyAndOnlyThePutOnLeadsToTheLineupEditor) {
  start(100, kExtraCards);
  const long long card = cardsOf(6).front();
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_LINEUP);
  // A leftover choice that opening the list has to drop.
  block.m_selected = {cardsOf(8).front()};
  block.m_returnLayer = 19;
  CardSelectLayer* list = openList(block);
  EXPECT_TRUE(block.m_selected.empty()) << "a lineup pick starts empty";
  // In lineup mode a tap only opens the detail. The card enters the block when its change button
  // is pressed, so closing the detail leaves the selection empty.
  tapNode(widgetOf(list, card));
  ASSERT_NE(dynamic_cast<CGCardDetailDeckSelectLayer*>(list->GetDetail()), nullptr);
  tapNamed("closeButton");
  EXPECT_EQ(list->GetDetail(), nullptr);
  EXPECT_TRUE(block.m_selected.empty());

  tapNode(widgetOf(list, card));
  tapNamed("changeButton");  // put on
  ASSERT_TRUE(waitForScreen(21)) << "whatever the block's return screen";
  EXPECT_EQ(block.m_selected, std::vector<long long>({card}));
}

TEST_F(CardSelectLayerTest, LongPressWaitsForTheEndOfTheTutorial) {
  start(3, kExtraCards);
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_SINGLE);
  CardSelectLayer* list = openList(block);
  // At tutorial step 3 the long press has no callback, while the tap keeps its own, so cards can
  // still be picked.
  EXPECT_FALSE(list->GetGrid()->GetLongPressCallback().isSet());
  EXPECT_TRUE(list->GetGrid()->GetTapCallback().isSet());
}

TEST_F(CardSelectLayerTest, AListEnteredWithoutABlockRefusesIt) {
  start(100, kExtraCards);
  // The screen still becomes current with a null block, but it builds no grid. Without a block
  // there is no return layer either, so the return button leads nowhere.
  rootScene()->EnterLayer(19, CardSelectLayer::kScreenId, nullptr, false);
  ASSERT_TRUE(waitForScreen(CardSelectLayer::kScreenId));
  stepSeconds(0.3);
  auto* list = static_cast<CardSelectLayer*>(rootScene()->GetLayer(CardSelectLayer::kScreenId));
  EXPECT_EQ(list->GetInfo(), nullptr);
  EXPECT_EQ(list->GetGrid(), nullptr);
  tapNamed("returnButton");
  step(5);
  EXPECT_EQ(rootScene()->GetCurrentLayer(), CardSelectLayer::kScreenId);
}

TEST_F(CardSelectLayerTest, SonPickerPutsMaterialsFirstAndShowsTheirExperience) {
  start(100, kExtraCards);
  CardSelectInfo block = blockOfAll(CardSelectInfo::E_MODE_MULTIPLE_OK, 9);
  // Set before the screen is entered; the base set-up puts it back to 0 for the next test.
  model()->m_growupMotherCardUID = cardsOf(8).front();
  auto* list = enter<CGExpCardSelectLayer>(CGExpCardSelectLayer::kScreenId, &block, 19);
  // Under filter 6 the plain list has 43 tenth, behind nine ordinary cards.
  EXPECT_EQ(shownCardIds(list).front(), 43);
  tapNode(widgetOf(list, cardsOf(43).front()));
  tapNode(widgetOf(list, cardsOf(9).front()));
  const int exp = list->CalcExp();
  EXPECT_GT(exp, 0);
  ASSERT_NE(list->GetInfoPanel(), nullptr);
  // The cast relies on the panel holding labels only. Comparing the whole vector also fixes the
  // number and order of the lines.
  std::vector<std::string> lines;
  for (zivo::Node* child : list->GetInfoPanel()->getChildren())
    lines.push_back(static_cast<zivo::LabelTTF*>(child)->getString());
  // Read from the loaded tables, so the test follows a change of the configured prices.
  const int gold = CGCommonConfig::GetInstance()->GetGrowupGold(8, 1, 2);
  EXPECT_EQ(lines, std::vector<std::string>(
                       {"Experience: " + std::to_string(exp), "Gold: " + std::to_string(gold)}));
}

// Mode 1 has an OK button, so the combined sale gets the selection back.
TEST_F(CardSelectLayerTest, CombinedSaleGetsItsSelectionsBack) {
  start(100, kExtraCards);
  // The sale fills its own blocks and opens the lists itself, so the test waits for each list
  // instead of entering it with a block.
  auto* sale = enter<CGSellLayer>(CGSellLayer::kScreenId, nullptr, 54);
  tapNamed("cardButton");
  ASSERT_TRUE(waitForScreen(CardSelectLayer::kScreenId));
  stepSeconds(0.3);
  auto* list = static_cast<CardSelectLayer*>(rootScene()->GetLayer(CardSelectLayer::kScreenId));
  EXPECT_FALSE(widgetOf(list, cardsOf(1).front())->IsCardEnabled()) << "lineup cards cannot be sold";
  tapNode(widgetOf(list, cardsOf(8).front()));
  tapNode(widgetOf(list, cardsOf(6).front()));
  tapNamed("okButton");
  ASSERT_TRUE(waitForScreen(CGSellLayer::kScreenId));
  EXPECT_EQ(sale->GetCardSelectInfo().m_selected,
            std::vector<long long>({cardsOf(8).front(), cardsOf(6).front()}));
  // One icon for each card that came back.
  EXPECT_EQ(sale->GetIcons().size(), 2u);
  EXPECT_EQ(sale->GetGold(), cardbattle::CardBaseInfo::GetCardBaseInfo(8)->GetSellGold(1) +
                                 cardbattle::CardBaseInfo::GetCardBaseInfo(6)->GetSellGold(1));

  tapNamed("strategyButton");
  ASSERT_TRUE(waitForScreen(StrategySelectLayer::kScreenId));
  stepSeconds(0.3);
  auto* strategies = static_cast<StrategySelectLayer*>(rootScene()->GetLayer(StrategySelectLayer::kScreenId));
  // The new player owns a single strategy, so the front widget is the one to sell.
  ASSERT_EQ(strategies->GetGrid()->GetSprites().size(), 1u);
  tapNode(strategies->GetGrid()->GetSprites().front());
  tapNamed("okButton");
  ASSERT_TRUE(waitForScreen(CGSellLayer::kScreenId));
  EXPECT_EQ(sale->GetStrategySelectInfo().m_selected.size(), 1u);
  // Two cards and one strategy: the visit to the strategy list must not lose the cards chosen
  // before.
  EXPECT_EQ(sale->GetIcons().size(), 3u);
}

}  // namespace
}  // namespace collectiontest
