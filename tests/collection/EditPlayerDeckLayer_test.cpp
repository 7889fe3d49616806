/*
 * Tests the lineup editor from loading to saving. Lineups exist three times: on the server, in the
 * client's model and in the editor's own copy, which is taken when the editor opens. Slots, card
 * lists and drags change only the copy; leaving for a top menu sends it, and the model follows
 * once the server accepts. Many tests alter one of the three behind the others' backs to see which
 * one the editor goes by. A test must call openEditor before the helpers that read the editor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionScreenTest.h"
#include "collection/list/CGCardScrollView.h"
#include "collection/list/CGStrategyScrollView.h"
#include "core/message/ResultCode.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/detail/CGCardDetailVariants.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSpriteInDeck.h"
#include "ui/widget/StrategySprite.h"

namespace collectiontest {
namespace {

// The new player of the stand-in server: cost limit 60, five usable slots, lineup 1 holding the starter cards
// 1, 9, 17 and 25 (cost 4 + 5 + 5 + 5) and strategy 1 (Pre 3, so start turns from 4) in no lineup; and the
// cards 2 (cost 6), 6 (11), 8 (15) and a second 9.
const std::vector<int> kExtraCards = {2, 6, 8, 9};

class EditPlayerDeckLayerTest : public CollectionScreenTest {
 protected:
  EditPlayerDeckLayer* openEditor() {
    editor = enter<EditPlayerDeckLayer>(EditPlayerDeckLayer::kScreenId, nullptr, 4);
    return editor;
  }
  // The card list the editor opened, once it is on show.
  CardSelectLayer* cardList() {
    // An EXPECT, because the ASSERT macros need a function that returns void. After a failed wait
    // the caller still gets whatever layer is registered.
    EXPECT_TRUE(waitForScreen(CardSelectLayer::kScreenId));
    stepSeconds(0.3);
    return static_cast<CardSelectLayer*>(rootScene()->GetLayer(CardSelectLayer::kScreenId));
  }
  // Puts a card on from the card list and waits for the editor.
  void putOn(long long uid) {
    // Expects the card list to be opening already. The tap brings up the card's detail, and the
    // change button there puts the card on and returns to the editor.
    CardSelectLayer* list = cardList();
    for (CGPressControl* widget : list->GetGrid()->GetSprites()) {
      if (static_cast<CardSprite*>(widget)->GetCardInfo().m_CardUID == uid) tapNode(widget);
    }
    tapNamed("changeButton");
    // A failure here ends only this helper; the calling test goes on.
    ASSERT_TRUE(waitForScreen(EditPlayerDeckLayer::kScreenId));
  }
  // 0 stands for an empty slot. The copy keeps eight entries for a lineup, so at() throws only for
  // a slot outside 0 to 7.
  long long entry(int slot, int deck = 0) const { return editor->GetDeckInfo().m_deckCards[deck].at(slot); }
  // The text is the used cost and the limit, such as "19/60".
  std::string costText() const {
    return static_cast<zivo::LabelBMFont*>(editor->getChildByName("content")->getChildByName("costLabel"))
        ->getString();
  }
  // Only asks for the change. The editor may first wait for a save or refuse, so callers have to
  // wait for the outcome themselves.
  void leaveFor(int screen) {
    rootScene()->EnterLayer(EditPlayerDeckLayer::kScreenId, screen, nullptr, false);
  }
  // Copies are counted in ascending instance id: uid(9) is the starter card in lineup 1 and uid(9,
  // 1) the extra one. A card that is not owned makes at() throw.
  static long long uid(int cardId, size_t copy = 0) { return cardsOf(cardId).at(copy); }
  // The end is excluded: (0, 4) empties slots 0 to 3. Each of them must hold a card, because an
  // empty slot opens the card list, where there is nothing to remove.
  void removeCards(int fromSlot, int toSlot) {
    for (int slot = fromSlot; slot < toSlot; ++slot) {
      tapNamed("slot" + std::to_string(slot));
      tapNamed("removeButton");
    }
  }
  // Leaving for the home screen is refused with the empty-lineup notice: no save, the editor and its guard
  // stay.
  void expectLeavingRefusedForAnEmptyBattleLineup() {
    const int before = requestCount();
    leaveFor(4);
    waitForBox();
    EXPECT_EQ(shownBoxText(), "The current lineup holds no card.");
    dismissBox();
    // Frames after the notice has closed, so that a late screen change would be caught.
    step(5);
    EXPECT_EQ(rootScene()->GetCurrentLayer(), EditPlayerDeckLayer::kScreenId);
    EXPECT_TRUE(rootScene()->IsEditDeck());
    EXPECT_EQ(requestCount(), before);
  }

  // The layer registered with the root scene; null until openEditor has run.
  EditPlayerDeckLayer* editor = nullptr;
};

TEST_F(EditPlayerDeckLayerTest, UsableSlotsLocksAndTheUnlockLabel) {
  struct Case {
    int slots;
    int level;
    int lockImages;
  };
  // Eight slots are drawn: ten usable ones lock none, five lock three and three lock five.
  for (const Case& c : {Case{10, 1, 0}, Case{5, 1, 3}, Case{3, 12, 5}}) {
    SCOPED_TRACE(c.slots);
    // Each case needs a new world and a new login. SetUp has already run once before the test,
    // hence TearDown first; the last round is closed by the framework.
    TearDown();
    SetUp();
    DevPlayer& player = addPlayer(100, kExtraCards);
    // Changed on the server before the login, which is how the client's model gets the values.
    player.m_info.m_baseInfo.m_slot = c.slots;
    player.m_info.m_baseInfo.m_level = c.level;
    logIn();
    runRootScene();
    openEditor();
    int locks = 0, widgets = 0;
    // rfind with position 0 tests for a prefix, and the result counts as 0 or 1.
    for (zivo::Node* child : editor->GetOverlay()->getChildren())
      locks += child->getName().rfind("lockImage", 0) == 0;
    // A locked slot has no widget, so GetSlot gives null for it.
    for (int i = 0; i < 8; ++i) widgets += editor->GetSlot(i) != nullptr;
    EXPECT_EQ(locks, c.lockImages);
    EXPECT_EQ(widgets, 8 - c.lockImages);
    auto* label = static_cast<zivo::LabelTTF*>(editor->GetOverlay()->getChildByName("unlockLabel"));
    if (c.lockImages == 0) {
      EXPECT_EQ(label, nullptr);
      continue;
    }
    int opensAt = 0;
    const CGPlayerExpConfig* levels = CGPlayerExpConfig::GetInstance();
    // Row n holds level n + 1, so the search begins with the level after the player's own. For
    // level 1 it starts at row 1, level 2, and stops at the first row that grants more slots.
    for (int row = c.level; row < levels->GetMaxLevel() && opensAt == 0; ++row) {
      if (levels->m_rows[static_cast<size_t>(row)].m_slot > c.slots) opensAt = row + 1;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Opens at level " + std::to_string(opensAt));
    // With three locks the first locked slot is index 5, and the label hangs 60 below its centre.
    const int firstLocked = 8 - c.lockImages;
    EXPECT_EQ(label->getPosition(), EditPlayerDeckLayer::SlotCentre(firstLocked) - zivo::Vec2(0, 60));
  }
}

TEST_F(EditPlayerDeckLayerTest, LoadedLineupsHoldEightEntries) {
  // Seven cards plus the four starters make exactly the eleven that the long lineup needs.
  DevPlayer& player = addPlayer(100, {2, 3, 4, 5, 6, 7, 8});
  logIn();
  // A model lineup of eleven entries and one of three with a card the player no longer owns.
  std::vector<long long> all;
  for (const auto& entry : model()->m_playerInfo.m_vectorCardsInfo) all.push_back(entry.first);
  ASSERT_GE(all.size(), 11u);
  // Altered between the login and the opening, because the editor takes its copy on entry.
  cardbattle::PlayerDeckInfo& decks = model()->m_playerInfo.m_PlayerDeckInfo;
  decks.m_deckCards[1].assign(all.begin(), all.begin() + 11);
  decks.m_deckCards[2] = {all[0], 999999, all[2]};
  player.m_info.m_baseInfo.m_slot = 8;
  model()->m_playerInfo.m_baseInfo.m_slot = 8;
  runRootScene();
  openEditor();
  const cardbattle::PlayerDeckInfo& copy = editor->GetDeckInfo();
  EXPECT_EQ(copy.m_deckCards[1], std::vector<long long>(all.begin(), all.begin() + 8));
  // The card not owned becomes 0 in its own place, so the third card keeps its slot. The rest is
  // filled up with zeros to eight.
  EXPECT_EQ(copy.m_deckCards[2], std::vector<long long>({all[0], 0, all[2], 0, 0, 0, 0, 0}));
  EXPECT_EQ(copy.m_deckCards[3], std::vector<long long>(8, 0));
  EXPECT_EQ(editor->GetDeckIndex(), 0);
  EXPECT_EQ(costText(), "19/60");
}

TEST_F(EditPlayerDeckLayerTest, ThePickerDisablesLineupCardsSameCardsAndWhatExceedsTheCost) {
  DevPlayer& player = addPlayer(100, kExtraCards);
  // Set on the server before the login, so that the client works with the same limit.
  player.m_info.m_baseInfo.m_cost = 30;
  logIn();
  runRootScene();
  openEditor();
  EXPECT_EQ(costText(), "19/30");
  // An empty slot: the budget is 30 - 19 = 11.
  tapNamed("slot4");
  // A reference to the editor's own block, which is filled again each time a list is opened. The
  // checks for changing a card further down therefore see new contents.
  CardSelectInfo& block = editor->GetCardSelectInfo();
  struct Case {
    long long uid;
    int reason;  // 0: none
  };
  // The low 16 bits give the reason and the bits above them the excess. Card 8 costs 15 against a
  // budget of 11, so 4 | (4 << 16) = 262148.
  const Case adding[] = {
      {uid(1), 1},
      {uid(9, 0), 1},           // in this lineup
      {uid(9, 1), 2},           // the same card as one in it
      {uid(8), 4 | (4 << 16)},  // cost 15, four over
      {uid(6), 0},              // cost 11, exactly the budget
      {uid(2), 0},
  };
  for (const Case& c : adding) {
    // Cards that may be picked have no entry at all, which counts as 0 here.
    auto found = block.m_disabled.find(c.uid);
    EXPECT_EQ(found == block.m_disabled.end() ? 0 : found->second, c.reason) << c.uid;
  }
  // Disabled cards stay among the candidates: they are shown greyed, not left out.
  EXPECT_EQ(block.m_candidates.size(), model()->m_playerInfo.m_vectorCardsInfo.size());
  EXPECT_EQ(block.m_mode, CardSelectInfo::E_MODE_LINEUP);
  cardList();
  tapNamed("returnButton");  // nothing picked, nothing changes
  ASSERT_TRUE(waitForScreen(EditPlayerDeckLayer::kScreenId));
  EXPECT_EQ(entry(4), 0);

  // Changing card 9 (cost 5): the budget is 30 - 14 = 16 and the other 9 may take its place.
  tapNamed("slot1");
  // A filled slot opens the card's detail first, with the editor's content hidden meanwhile; an
  // empty one goes straight to the list.
  ASSERT_NE(dynamic_cast<CGCardDetailDeckLayer*>(editor->getChildByName("cardDetail")), nullptr);
  EXPECT_FALSE(editor->GetContent()->isVisible());
  tapNamed("changeButton");
  // The card being replaced keeps reason 1, as choosing it again would change nothing. Its twin no
  // longer clashes, and card 8 fits with 15 of 16.
  const Case changing[] = {{uid(9, 0), 1}, {uid(9, 1), 0}, {uid(8), 0}, {uid(1), 1}};
  for (const Case& c : changing) {
    auto found = block.m_disabled.find(c.uid);
    EXPECT_EQ(found == block.m_disabled.end() ? 0 : found->second, c.reason) << c.uid;
  }
  putOn(uid(9, 1));
  EXPECT_EQ(entry(1), uid(9, 1));
  // The editor empties the selection once it has taken it, so the same pick is not applied again
  // on a later return.
  EXPECT_TRUE(block.m_selected.empty());
}

TEST_F(EditPlayerDeckLayerTest, LeavingForATopMenuSavesTheChangedLineups) {
  start(100, kExtraCards);
  openEditor();
  EXPECT_TRUE(rootScene()->IsEditDeck());
  tapNamed("slot4");
  putOn(uid(6));
  EXPECT_EQ(entry(4), uid(6));
  // 19 + 11 for card 6.
  EXPECT_EQ(costText(), "30/60");
  // The pickers are no top menu: the edits and the edit flag stay.
  EXPECT_TRUE(rootScene()->IsEditDeck());

  // Counted before leaving, so the single extra request can only be the save.
  const int before = requestCount();
  leaveFor(5);
  ASSERT_TRUE(waitForReply());
  ASSERT_TRUE(waitForScreen(5)) << "the editor switches once the save is answered";
  EXPECT_EQ(requestCount(), before + 1);
  // A lineup that holds a card is sent with all eight entries, zeros included, so the slots keep
  // their places.
  const std::vector<long long> saved = {uid(1), uid(9), uid(17), uid(25), uid(6), 0, 0, 0};
  EXPECT_EQ(serverPlayer().m_info.m_PlayerDeckInfo.m_deckCards[0], saved);
  EXPECT_EQ(model()->m_playerInfo.m_PlayerDeckInfo.m_deckCards[0], saved);
  EXPECT_TRUE(model()->m_playerInfo.m_PlayerDeckInfo.m_deckCards[1].empty())
      << "an empty lineup is sent empty";
  EXPECT_FALSE(rootScene()->IsEditDeck());
  // -1 marks that no lineup is open once the editor has been left.
  EXPECT_EQ(editor->GetDeckIndex(), -1);
}

TEST_F(EditPlayerDeckLayerTest, LeavingWithoutChangesSendsNothingAndAnEmptyBattleLineupStays) {
  start(100, kExtraCards);
  openEditor();
  const int before = requestCount();
  // With nothing changed there is no reply to wait for: the screen switches at once.
  leaveFor(4);
  ASSERT_TRUE(waitForScreen(4));
  EXPECT_EQ(requestCount(), before);

  // Every card of the battle lineup removed: the editor refuses to be left, even without a save.
  openEditor();
  removeCards(0, 4);
  EXPECT_EQ(costText(), "0/60");
  // A lineup without cards cannot be made the battle lineup.
  EXPECT_FALSE(
      static_cast<CGControlButton*>(editor->getChildByName("content")->getChildByName("setCurrentButton"))
          ->isEnabled());
  expectLeavingRefusedForAnEmptyBattleLineup();
}

TEST_F(EditPlayerDeckLayerTest, ARefusedSaveKeepsTheEditsAndTheGuard) {
  start(100, kExtraCards);
  openEditor();
  tapNamed("slot4");
  putOn(uid(8));
  // Only the server's limit drops. The client still allows 60, so it sends the save and the
  // refusal comes from the server.
  serverPlayer().m_info.m_baseInfo.m_cost = 20;  // the server's limit: 34 is over it
  leaveFor(4);
  ASSERT_TRUE(waitForReply());
  waitForBox();
  EXPECT_EQ(shownBoxText(), errorText(ResultCode::E_UPDATE_DECK_COST_ERROR));
  dismissBox();
  EXPECT_EQ(rootScene()->GetCurrentLayer(), EditPlayerDeckLayer::kScreenId);
  EXPECT_TRUE(rootScene()->IsEditDeck());
  EXPECT_EQ(entry(4), uid(8)) << "the edit is not lost";
  // The model still has the four entries it was loaded with, since it takes over an edit only
  // after the server accepts it.
  EXPECT_EQ(model()->m_playerInfo.m_PlayerDeckInfo.m_deckCards[0].size(), 4u);

  serverPlayer().m_info.m_baseInfo.m_cost = 60;
  // Leaving again sends the edit that was kept; nothing has to be entered a second time.
  leaveFor(4);
  ASSERT_TRUE(waitForReply());
  ASSERT_TRUE(waitForScreen(4));
  EXPECT_EQ(serverPlayer().m_info.m_PlayerDeckInfo.m_deckCards[0].at(4), uid(8));
}

TEST_F(EditPlayerDeckLayerTest, CardsNoLongerOwnedAreNeverSent) {
  start(100, kExtraCards);
  openEditor();
  // The second lineup is used, so that the check for an empty battle lineup stays out of this
  // test.
  tapNamed("tab1");
  EXPECT_EQ(editor->GetDeckIndex(), 1);
  tapNamed("slot0");
  putOn(uid(2));
  tapNamed("slot1");
  putOn(uid(6));
  // Card 6 goes (sold elsewhere) while the edit waits.
  const long long gone = uid(6);
  // Taken from both sides, as after a real sale. The editor's copy still names the card, and the
  // save has to leave it out.
  model()->m_playerInfo.erase_card(gone);
  serverPlayer().m_info.erase_card(gone);
  leaveFor(4);
  ASSERT_TRUE(waitForReply());
  ASSERT_TRUE(waitForScreen(4));
  // The missing card leaves a 0, while card 2 keeps its slot and the lineup is still saved.
  EXPECT_EQ(serverPlayer().m_info.m_PlayerDeckInfo.m_deckCards[1],
            std::vector<long long>({uid(2), 0, 0, 0, 0, 0, 0, 0}));
}

// The last card of the battle lineup goes (sold elsewhere) while the edit waits: the lineup would be saved
// empty, so the editor holds the player as for a lineup emptied by hand.
TEST_F(EditPlayerDeckLayerTest, ABattleLineupOfCardsNoLongerOwnedCountsAsEmpty) {
  start(100, kExtraCards);
  openEditor();
  removeCards(1, 4);
  const long long last = entry(0);
  // Guards the premise: slot 0 still holds the one card about to vanish.
  ASSERT_NE(last, 0);
  model()->m_playerInfo.erase_card(last);
  serverPlayer().m_info.erase_card(last);
  expectLeavingRefusedForAnEmptyBattleLineup();
  // The server keeps its old lineup, which shows that no empty one was written over it.
  EXPECT_FALSE(serverPlayer().m_info.m_PlayerDeckInfo.m_deckCards[0].empty());
}

TEST_F(EditPlayerDeckLayerTest, TheBattleLineupIsChosenAndSaved) {
  start(100, kExtraCards);
  openEditor();
  tapNamed("tab2");
  // Fetched once and used again after the visit to the card list, as the editor keeps its widgets
  // during that time.
  auto* setCurrent = static_cast<CGControlButton*>(editor->GetContent()->getChildByName("setCurrentButton"));
  EXPECT_FALSE(setCurrent->isEnabled()) << "no card in lineup 3 yet";
  tapNamed("slot0");
  putOn(uid(2));
  EXPECT_TRUE(setCurrent->isEnabled());
  tapNode(setCurrent);
  EXPECT_EQ(editor->GetDeckInfo().m_currentDeck, 2);
  EXPECT_EQ(editor->GetContent()->getChildByName("fightFlag")->getPosition(),
            EditPlayerDeckLayer::FlagPosition(2));
  // Off again because this lineup is now the battle lineup, not because it is empty.
  EXPECT_FALSE(setCurrent->isEnabled());
  leaveFor(4);
  ASSERT_TRUE(waitForReply());
  ASSERT_TRUE(waitForScreen(4));
  EXPECT_EQ(serverPlayer().m_info.m_PlayerDeckInfo.m_currentDeck, 2);
}

TEST_F(EditPlayerDeckLayerTest, TheStrategySlotOpensAtTutorialTwenty) {
  for (int tutorial : {15, 20}) {
    SCOPED_TRACE(tutorial);
    TearDown();
    SetUp();
    // Replaces the real list that SetUp has just registered, so it has to be repeated in each
    // round. The fake counts the parameter it was given.
    CGScreenFactories::SetScreen(StrategySelectLayer::kScreenId,
                                 &fakes::makeFake<StrategySelectLayer::kScreenId>);
    start(tutorial);
    openEditor();
    tapNamed("strategySlot");
    if (tutorial < 20) {
      waitForBox();
      EXPECT_EQ(shownBoxText(), "Strategies open later in the tutorial.");
      dismissBox();
      EXPECT_EQ(rootScene()->GetCurrentLayer(), EditPlayerDeckLayer::kScreenId);
    } else {
      ASSERT_TRUE(waitForScreen(StrategySelectLayer::kScreenId));
      EXPECT_EQ(editor->GetStrategySelectInfo().m_candidates.size(), 1u);
      EXPECT_EQ(fakes::count("param", StrategySelectLayer::kScreenId), 1);
    }
  }
}

TEST_F(EditPlayerDeckLayerTest, ANewStrategyStartsAtTurnZeroAndTheAiPanelStoresTheChosenTurn) {
  start(100, kExtraCards);
  openEditor();
  auto* aiButton = static_cast<CGControlButton*>(editor->GetContent()->getChildByName("aiButton"));
  EXPECT_FALSE(aiButton->isEnabled()) << "no strategy yet";
  tapNamed("strategySlot");
  ASSERT_TRUE(waitForScreen(StrategySelectLayer::kScreenId));
  stepSeconds(0.3);
  auto* list = static_cast<StrategySelectLayer*>(rootScene()->GetLayer(StrategySelectLayer::kScreenId));
  tapNode(list->GetGrid()->GetSprites().at(0));
  tapNamed("changeButton");
  ASSERT_TRUE(waitForScreen(EditPlayerDeckLayer::kScreenId));
  // The player owns a single strategy, so the first entry is the one just put on.
  const long long strategy = model()->m_playerInfo.m_mapStrategyInfo.begin()->first;
  EXPECT_EQ(editor->GetDeckInfo().m_deckStrategy[0], strategy);
  EXPECT_EQ(editor->GetDeckInfo().m_strategyStartTurn[0], 0);
  EXPECT_TRUE(aiButton->isEnabled());

  zivo::Node* panel = editor->GetContent()->getChildByName("aiPanel");
  // Reads which picture a choice button shows: SortBtn5 for the highlighted one, SortBtn4 for the
  // others.
  auto normalImage = [&](int k) {
    auto* button = static_cast<CGControlButton*>(panel->getChildByName("aiTurn" + std::to_string(k)));
    return button->getBackgroundSpriteForState(zivo::E_CONTROL_STATE_NORMAL)->getName();
  };
  tapNode(aiButton);
  EXPECT_TRUE(panel->isVisible());
  // The stored 0 means that no turn has been chosen yet; it is not a turn of its own. The panel
  // falls back to index 0 for it.
  EXPECT_EQ(editor->GetAiIndex(), 0) << "a stored 0 highlights the first choice";
  EXPECT_EQ(normalImage(0), "UI/Common/SortBtn5.png");
  EXPECT_EQ(normalImage(1), "UI/Common/SortBtn4.png");
  // The first turn is the strategy's Pre plus one, 3 + 1 = 4, and each further choice adds one.
  const char* turns[] = {"From turn 4", "From turn 5", "From turn 6", "From turn 7"};
  for (int k = 0; k < 4; ++k) {
    auto* label =
        static_cast<zivo::LabelTTF*>(panel->findDescendantByName("aiTurnLabel" + std::to_string(k)));
    EXPECT_EQ(label->getString(), turns[k]);
  }
  tapNamed("aiTurn2");
  EXPECT_EQ(normalImage(2), "UI/Common/SortBtn5.png");
  EXPECT_EQ(normalImage(0), "UI/Common/SortBtn4.png");
  tapNamed("aiOkButton");
  EXPECT_FALSE(panel->isVisible());
  // The turn itself is stored, not the index: choice 2 gives 4 + 2 = 6.
  EXPECT_EQ(editor->GetDeckInfo().m_strategyStartTurn[0], 6);

  // Removing the strategy resets the turn.
  tapNamed("strategySlot");
  tapNamed("removeButton");
  EXPECT_EQ(editor->GetDeckInfo().m_deckStrategy[0], 0);
  EXPECT_EQ(editor->GetDeckInfo().m_strategyStartTurn[0], 0);
  EXPECT_FALSE(aiButton->isEnabled());
}

TEST_F(EditPlayerDeckLayerTest, CardsAreDraggedBetweenSlotsOnceTheTutorialIsFinished) {
  start(100, kExtraCards);
  openEditor();
  auto drag = [&](int from, const zivo::Vec2& to, bool cancelled = false) {
    const zivo::Vec2 start = EditPlayerDeckLayer::SlotCentre(from);
    touchDown(start);
    // Ten small moves with a frame after each, so the editor sees a finger travelling. At i = 10
    // the touch lies exactly on the target.
    for (int i = 1; i <= 10; ++i) {
      touchMove(start + (to - start) * (i / 10.0f));
      step();
    }
    if (cancelled)
      touchCancel(to);
    else
      touchUp(to);
    // Leaves time for the cards to settle, as the checks below compare exact positions.
    stepSeconds(0.5);
  };
  const long long first = entry(0), second = entry(1);
  drag(0, EditPlayerDeckLayer::SlotCentre(1));
  EXPECT_EQ(entry(0), second);
  EXPECT_EQ(entry(1), first);
  // After a swap each widget must rest on the centre of its own slot, or the next drag would pick
  // up the wrong card.
  EXPECT_EQ(editor->GetSlot(1)->getPosition(), EditPlayerDeckLayer::SlotCentre(1));
  EXPECT_EQ(editor->GetSlot(0)->getPosition(), EditPlayerDeckLayer::SlotCentre(0));

  drag(1, EditPlayerDeckLayer::SlotCentre(4));  // onto the empty usable slot
  // A move onto an empty slot is a swap with 0, so the slot left behind becomes empty.
  EXPECT_EQ(entry(4), first);
  EXPECT_EQ(entry(1), 0);

  drag(4, zivo::Vec2(600, 120));  // outside every slot
  EXPECT_EQ(entry(4), first);
  EXPECT_EQ(editor->GetSlot(4)->getPosition(), EditPlayerDeckLayer::SlotCentre(4));

  // Five slots are usable, indexes 0 to 4, so 6 is locked.
  drag(4, EditPlayerDeckLayer::SlotCentre(6));  // a locked slot takes nothing
  EXPECT_EQ(entry(4), first);

  // The touch ends over an occupied slot, where lifting the finger would have swapped the two
  // cards.
  drag(4, EditPlayerDeckLayer::SlotCentre(0), true);  // a cancelled touch swaps nothing
  EXPECT_EQ(entry(4), first);
  EXPECT_EQ(entry(0), second);
  EXPECT_EQ(editor->GetSlot(4)->getPosition(), EditPlayerDeckLayer::SlotCentre(4));
  // A cancelled drag has to be undone completely: position, drawing order and drag state.
  EXPECT_EQ(editor->GetSlot(4)->getZOrder(), 0);
  EXPECT_FALSE(editor->GetSlot(4)->IsDragging());
}

TEST_F(EditPlayerDeckLayerTest, BeforeTheTutorialEndsCardsStayPut) {
  start(5, kExtraCards);
  openEditor();
  EXPECT_FALSE(editor->GetSlot(0)->IsDragEnabled());
  // At this step the slot's touch also reports to the root scene, which moves the tutorial on.
  EXPECT_TRUE(editor->GetSlot(1)->hasHandler(
      rootScene(), static_cast<zivo::ControlHandler>(&LoginScene::OnNextStepTutorial),
      zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE));
}

TEST_F(EditPlayerDeckLayerTest, NewlyOpenedSlotsPlayTheirUnlockOnce) {
  DevPlayer& player = addPlayer(100, kExtraCards);
  player.m_info.m_baseInfo.m_slot = 5;
  logIn();
  // Set after the login, since the base set-up clears it, and before the editor opens, which
  // compares it with the current number. 5 - 3 gives two effects.
  model()->m_oldSlotNum = 3;
  runRootScene();
  openEditor();
  EXPECT_EQ(editor->GetEffectNode()->getChildrenCount(), 2u);
  // The editor records the new number at once, which is why the second opening plays nothing.
  EXPECT_EQ(model()->m_oldSlotNum, 5);
  leaveFor(4);
  ASSERT_TRUE(waitForScreen(4));
  // Leaving clears the effects, so the zero after reopening means that none were added again.
  EXPECT_EQ(editor->GetEffectNode()->getChildrenCount(), 0u);
  openEditor();
  EXPECT_EQ(editor->GetEffectNode()->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace collectiontest
