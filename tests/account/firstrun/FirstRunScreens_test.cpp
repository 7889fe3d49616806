/*
 * Walks a new player's first screens: the prelude, its demo battle, the choice of a starter card
 * and the way home, plus the labels of the battle field intro. The screens run in a real root
 * scene against a development server held in the test's world, so a choice can be checked both in
 * the client's model and in the server's record. Story dialogs come between the steps and hold the
 * flow until they are tapped through, which is why most paths call readDialog before waiting for
 * the next screen. Screens 2 and 4 are fakes unless a test registers a real one.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/AccountScreenTest.h"
#include "account/firstrun/CGIntroductoryLayer.h"
#include "account/firstrun/CGTutorialBattleFieldIntro.h"
#include "account/firstrun/ChooseStartCardLayer.h"
#include "battle/CardBattleLayer.h"
#include "cardbattle/battle/CardBattle.h"
#include "core/message/ResultCode.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/scene/LabelTTF.h"
#include "ui/FakeScreens.h"
#include "ui/detail/CGCardDetailLayer.h"
#include "ui/dialog/DialogLayer.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/text/TextString.h"
#include "ui/widget/CardSprite.h"

namespace {

namespace rc = ResultCode;

// Supplies the screen factories, the dialog texts and a ready player. Tests that need the server's
// answer call logInNewPlayer before they enter a screen.
class FirstRunScreensTest : public accounttest::AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    CGScreenFactories::SetScreen(2, &fakes::makeFake<2>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetScreen(38, &CGScreenFactories::Make<ChooseStartCardLayer>);
    CGScreenFactories::SetScreen(50, &CGScreenFactories::Make<CGIntroductoryLayer>);
    DialogTextInfoManager::Create()->Load(testsupport::resourcePath("DialogText.xml"));
  }
  // The dialog layer can exist without being on screen, so having a parent is what counts as
  // shown. A scene without a dialog layer answers false.
  bool dialogShown() {
    DialogLayer* dialog = rootScene()->GetDialogLayer();
    return dialog && dialog->getParent();
  }
  // Taps through the story dialog on show until it ends; answers its id.
  int readDialog() {
    // The dialog may still be on its way when this is called, so it is awaited first. Its id is
    // read before the first tap, because tapping ends the dialog; -1 means that the layer had no
    // current dialog.
    EXPECT_TRUE(stepUntil([&] { return dialogShown(); }));
    const int id = rootScene()->GetDialogLayer()->GetCurrentDialog()
                       ? rootScene()->GetDialogLayer()->GetCurrentDialog()->m_id
                       : -1;
    for (int taps = 0; dialogShown() && taps < 20; ++taps) {
      // Waits slightly longer than kTapWait before each tap, so that no tap falls inside the
      // dialog's waiting time. With at most 20 taps, a dialog that never closes fails the check
      // below.
      stepSeconds(DialogLayer::kTapWait + 0.1);
      tap(zivo::Vec2(320, 480));
    }
    EXPECT_FALSE(dialogShown());
    return id;
  }
  // A new player of the server with a session, as after player creation.
  void logInNewPlayer() {
    int code = 0;
    DevAccountBook::Account* guest = world().Accounts().LoginGuest("first-run", code);
    DevPlayer& player = world().AddPlayer(guest->m_accountId);
    // Ties the account to its player by hand, as the two were made separately. The login below
    // uses the same session string as the guest login, so it meets this account.
    guest->m_playerId = player.m_info.m_baseInfo.m_playerId;
    PackageMessageLogin request;
    request.m_sessionId = "first-run";
    logIn(request);
  }
};

TEST_F(FirstRunScreensTest, StarterCardPositionsAndLayouts) {
  struct Case {
    int position, cardId;
    const char* layout;
  };
  // Positions 1 to 3 map to cards 27, 28 and 32. Anything outside that range, here 0 and 7, falls
  // back to the first position: card 27 with the left layout.
  for (const Case& c :
       {Case{1, 27, "ccbPic/ccbPic/eft_crdSlt_L.ccbi"}, Case{2, 28, "ccbPic/ccbPic/eft_crdSlt_M.ccbi"},
        Case{3, 32, "ccbPic/ccbPic/eft_crdSlt_R.ccbi"}, Case{0, 27, "ccbPic/ccbPic/eft_crdSlt_L.ccbi"},
        Case{7, 27, "ccbPic/ccbPic/eft_crdSlt_L.ccbi"}}) {
    EXPECT_EQ(ChooseStartCardLayer::GetCardId(c.position), c.cardId) << c.position;
    EXPECT_EQ(std::string(ChooseStartCardLayer::ExitLayoutOf(c.position)), c.layout) << c.position;
  }
  // The reverse lookup has the same fallback: card 5 is no starter card and answers position 1.
  for (const auto& [cardId, position] :
       {std::pair{27, 1}, std::pair{28, 2}, std::pair{32, 3}, std::pair{5, 1}}) {
    EXPECT_EQ(ChooseStartCardLayer::GetCardIndex(cardId), position) << cardId;
  }
}

TEST_F(FirstRunScreensTest, TheMiddleCardIsGrantedByTheServerAndLeadsHomeThroughItsDialogs) {
  logInNewPlayer();
  runRootScene()->EnterLayer(-1, ChooseStartCardLayer::kScreenId, nullptr, false);
  ASSERT_TRUE(waitForScreen(ChooseStartCardLayer::kScreenId));
  auto* screen = static_cast<ChooseStartCardLayer*>(rootScene()->GetLayer(ChooseStartCardLayer::kScreenId));
  EXPECT_EQ(readDialog(), ChooseStartCardLayer::kIntroDialog);
  ASSERT_NE(screen->GetEntryLayout(), nullptr);
  stepSeconds(0.7);  // the cards grow in

  // The last card opened is the one chosen; closing the pop-up sends nothing.
  tapNamed("starterCard3");
  ASSERT_NE(screen->GetDetail(), nullptr);
  // Opening a card's detail already makes it the chosen one, before anything is confirmed.
  // Position 3 here must give way to 2 when the other card is opened.
  EXPECT_EQ(screen->GetChosenPosition(), 3);
  stepSeconds(0.5);
  tapNamed("closeButton");
  EXPECT_EQ(screen->GetDetail(), nullptr);
  EXPECT_FALSE(WebClient::GetInstance()->IsSending());
  tapNamed("starterCard2");
  EXPECT_EQ(screen->GetChosenPosition(), 2);
  stepSeconds(0.5);
  tapNamed("selectButton");
  // The exit layout appears once the server has granted the card, and it takes the place of the
  // entry layout, which must be gone by then.
  ASSERT_TRUE(stepUntil([&] { return screen->GetExitLayout() != nullptr; }));
  EXPECT_EQ(screen->GetEntryLayout(), nullptr);

  const CGPlayerInfo& player = CGPlayerClientInfoManager::Instance()->m_playerInfo;
  // Asserted rather than expected, because the next line reads the first element and an empty
  // container has none.
  ASSERT_EQ(player.m_vectorCardsInfo.size(), 1u);
  EXPECT_EQ(player.m_vectorCardsInfo.begin()->second.m_CardID, 28);
  EXPECT_EQ(player.m_PlayerDeckInfo.m_deckCards[0].size(), 1u);
  EXPECT_EQ(player.m_baseInfo.m_tutorial, 1);
  EXPECT_EQ(world().FindPlayer(player.m_baseInfo.m_playerId)->m_info.m_baseInfo.m_tutorial,
            1);  // so says the server
  EXPECT_EQ(readDialog(), 10003);
  ASSERT_TRUE(waitForScreen(4));
  EXPECT_TRUE(CGPlayerClientInfoManager::Instance()->m_bClearCache);
}

TEST_F(FirstRunScreensTest, ARefusedChoiceKeepsTheCardsOnOffer) {
  logInNewPlayer();
  // Marks the choice as already made in the server's record only. The client still offers the
  // cards, so the refusal has to come from the server's reply.
  world()
      .FindPlayer(CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo.m_playerId)
      ->m_startCardChosen = true;
  runRootScene()->EnterLayer(-1, ChooseStartCardLayer::kScreenId, nullptr, false);
  ASSERT_TRUE(waitForScreen(ChooseStartCardLayer::kScreenId));
  auto* screen = static_cast<ChooseStartCardLayer*>(rootScene()->GetLayer(ChooseStartCardLayer::kScreenId));
  readDialog();
  stepSeconds(0.7);
  tapNamed("starterCard1");
  stepSeconds(0.5);
  tapNamed("selectButton");
  waitForReply();
  waitForBox();
  EXPECT_EQ(shownBoxText(), errorText(rc::E_ERROR));
  // After a refusal the entry layout stays and no exit starts, so the player can choose again, and
  // no card has been added to the client's model.
  EXPECT_NE(screen->GetEntryLayout(), nullptr);
  EXPECT_EQ(screen->GetExitLayout(), nullptr);
  EXPECT_TRUE(CGPlayerClientInfoManager::Instance()->m_playerInfo.m_vectorCardsInfo.empty());
}

TEST_F(FirstRunScreensTest, ThePreludePlaysFrameByFrameIntoTheDemoBattleOfTheShippedReplay) {
  runRootScene()->EnterLayer(-1, CGIntroductoryLayer::kScreenId, nullptr, false);
  ASSERT_TRUE(waitForScreen(CGIntroductoryLayer::kScreenId));
  auto* prelude = static_cast<CGIntroductoryLayer*>(rootScene()->GetLayer(CGIntroductoryLayer::kScreenId));
  int frames = 0;
  // The dialog must hold back until the prelude is gone, so its absence is checked on each frame.
  // The cap of 600 frames keeps a stuck prelude from looping forever.
  while (prelude->GetPrelude() && frames < 600) {
    EXPECT_FALSE(dialogShown());
    step();
    ++frames;
  }
  EXPECT_GE(frames, 85);  // the prelude's one and a half seconds
  EXPECT_EQ(readDialog(), CGIntroductoryLayer::kDialog);
  ASSERT_TRUE(waitForScreen(2));
  const CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  EXPECT_EQ(model->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_DEMO);
  // Loads the replay a second time, independently of the screen, to have something to compare the
  // model's copy with.
  cardbattle::CardBattleReplayInfo shipped;
  ASSERT_TRUE(shipped.LoadFromXml(testsupport::resourcePath(CGIntroductoryLayer::kReplayFile)));
  EXPECT_EQ(model->m_currentReplayInfo.m_player1.m_roleName, shipped.m_player1.m_roleName);
  EXPECT_FALSE(model->m_currentReplayInfo.m_player1.m_vectorCardInfo.empty());
  EXPECT_EQ(named("prelude"), nullptr);
}

TEST_F(FirstRunScreensTest, ThePreludesDemoBattlePlaysToItsEndAndGoesOnToTheStarterCards) {
  // Replaces the fake battle of SetUp with the real one. This has to happen before the battle
  // screen is entered.
  CGScreenFactories::SetScreen(2, &CGScreenFactories::Make<CardBattleLayer>);
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  // A known starting speed of 1 lets the test tell the demo's own speed, 2, from the value that
  // must be back afterwards.
  model->m_battleSpeed = 1;
  runRootScene()->EnterLayer(-1, CGIntroductoryLayer::kScreenId, nullptr, false);
  ASSERT_TRUE(waitForScreen(CGIntroductoryLayer::kScreenId));
  EXPECT_EQ(readDialog(), CGIntroductoryLayer::kDialog);
  ASSERT_TRUE(waitForScreen(2));

  bool over = false;
  int speedInBattle = 0;
  // Looked up afresh on each step, since the battle screen may have no battle yet or may already
  // have been left; both cases answer null.
  const auto battle = [&] {
    auto* screen = dynamic_cast<CardBattleLayer*>(rootScene()->GetLayer(2));
    return screen ? screen->GetBattle() : nullptr;
  };
  ASSERT_TRUE(stepUntil(
      [&] {
        if (cardbattle::CardBattle* played = battle()) {
          // Sampled only between the first turn and the end of the battle. If the battle never
          // gets that far the value stays 0 and the check for 2 fails.
          if (played->m_turn > 0 && !played->m_isOver) speedInBattle = model->m_battleSpeed;
          // Once true it stays true, because the battle can be gone by the time the wait ends and
          // could no longer be asked.
          over = over || played->m_isOver;
        }
        return rootScene()->GetCurrentLayer() != 2;
      },
      600));
  EXPECT_TRUE(over);
  EXPECT_EQ(speedInBattle, 2);
  // The road goes on: the starter cards with their dialog, the demo's speed and mode left behind.
  ASSERT_TRUE(waitForScreen(ChooseStartCardLayer::kScreenId));
  EXPECT_EQ(readDialog(), ChooseStartCardLayer::kIntroDialog);
  EXPECT_EQ(model->m_battleSpeed, 1);
  EXPECT_EQ(model->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_NORMAL);
  EXPECT_FALSE(WebClient::GetInstance()->IsSending());
}

TEST_F(FirstRunScreensTest, TheBattleFieldIntroNamesTheAreas) {
  CGTutorialBattleFieldIntro* intro = CGTutorialBattleFieldIntro::create();
  ASSERT_NE(intro, nullptr);
  struct Case {
    const char* key;
    float x, y, size;
  };
  for (const Case& c :
       {Case{"BATTLE_INTRO_FIGHT_AREA", 320, 400, 38}, Case{"BATTLE_INTRO_HP_AREA", 150, 130, 30},
        Case{"BATTLE_INTRO_CLICK", 320, 650, 34}}) {
    // The text key doubles as the label's node name, so one string finds both the label and the
    // text it should show.
    auto* label = dynamic_cast<zivo::LabelTTF*>(findByName(intro, c.key));
    ASSERT_NE(label, nullptr) << c.key;
    EXPECT_EQ(label->getString(), TextString::GetTextString(c.key));
    EXPECT_EQ(label->getPosition(), zivo::Vec2(c.x, c.y)) << c.key;
    EXPECT_EQ(label->getFontSize(), c.size) << c.key;
  }
  EXPECT_EQ(intro->getChildrenCount(), 9u);
}

}  // namespace
