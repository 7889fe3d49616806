/*
 * Plays battles on the real battle screen against the test server and checks what may pause, speed
 * up, end or abandon them. A test first sets the shared model and the stored speed and automatic
 * setting, since the screen reads them on entry, then calls EnterBattle and steps frames while
 * tapping buttons by name. At its end the screen reports the battle and the server checks it:
 * agreement brings the result pop-ups, a mismatch brings an error box. That is why a missing box
 * after the pop-ups counts as proof that client and server played the same battle.
 */
#include <gtest/gtest.h>

#include "battle/BattleScreenTest.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventPost.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/AccountMessages.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSprite.h"

namespace {

using battletest::Model;

class CardBattleLayerFlowTest : public battletest::BattleScreenTest {
 protected:
  // Steps until the battle is over and the screen has handled its end (request sent or reply shown).
  bool StepToEnd(double seconds = 600) {
    return stepUntil([&] { return Screen()->GetBattle() && Screen()->IsEnding(); }, seconds);
  }
  int Turn() const { return Screen()->GetBattle()->m_turn; }
  // Another request in flight on the main channel, so that the client refuses the screen's next one.
  zivo::RefPtr<Reply> OccupyChannel() {
    // The login message serves only to keep the channel busy. After release() the RefPtr is the
    // reply's owner; callers hold on to it while the request runs, because the client was given a
    // plain pointer.
    PackageMessageLogin other;
    other.m_sessionId = "guest-battle";
    zivo::RefPtr<Reply> reply(new Reply());
    reply->release();
    EXPECT_TRUE(WebClient::GetInstance()->send(&other, reply.get(), &Reply::on));
    return reply;
  }
};

TEST_F(CardBattleLayerFlowTest, SkipRunsTheRestAtOnceAndReportsIt) {
  // The battle type decides what the skip button does. In a campaign it plays the rest at once,
  // while the same tap in the story battle of the next test asks whether to give up.
  Model()->m_currentBattleType = CGPlayerClientInfoManager::CBT_CAMPAIGN;
  Model()->m_currentCampaignId = 1;
  // The campaign of battle field 1 opens once its levels are cleared.
  EditServerPlayer([](DevPlayer& player) {
    for (int id : {101, 102, 103, 104}) player.m_info.m_levelProcess.m_levels[id] = {id, {1, 0, 0}, {}};
  });
  EnterBattle();
  ASSERT_TRUE(named("skipButton")->isVisible()) << "auto is on: the skip button shows";
  step(30);
  // Taken before the tap, so that effects shown by the skipped steps would make the number grow.
  const size_t shown = effects.size();
  const int requests = m_server->server().GameRequestCount();
  tapNamed("skipButton");
  cardbattle::CardBattle* battle = Screen()->GetBattle();
  EXPECT_TRUE(battle->m_isOver) << "every remaining step ran in the tap's frame";
  EXPECT_TRUE(Screen()->IsIgnoreEvents());
  EXPECT_EQ(effects.size(), shown) << "the skipped steps show nothing";
  // The server counts the end request when it comes in, not when the client posts it.
  EXPECT_TRUE(stepUntil([&] { return m_server->server().GameRequestCount() == requests + 1; }))
      << "the end request is on its way";
  PlayToPopups();
  EXPECT_EQ(shownBox(), nullptr) << "the server's check agreed: " << shownBoxText();
  tapNamed("skipButton");  // a second tap while ending does nothing
  EXPECT_EQ(m_server->server().GameRequestCount(), requests + 1);
  TapThroughPopups();
  EXPECT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 8; }))
      << "a campaign returns to its tower";
}

TEST_F(CardBattleLayerFlowTest, GiveUpAsksFirstAndEndsTheStoryBattleLost) {
  EnterBattle();
  step(20);
  tapNamed("skipButton");
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("E_BATTLE_GIVE_UP_CONFIRM"));
  EXPECT_TRUE(Screen()->IsPaused());
  const int turn = Turn();
  stepSeconds(2);
  EXPECT_EQ(Turn(), turn) << "the box holds the battle";
  // Declining has to leave the battle as it was: the pause ends and the turns go on.
  tapNamed("noButton");
  waitForBoxesClosed();
  EXPECT_FALSE(Screen()->IsPaused());
  stepSeconds(2);
  EXPECT_GT(Turn(), turn);

  const int requests = m_server->server().GameRequestCount();
  tapNamed("skipButton");
  waitForBox();
  tapNamed("yesButton");
  waitForBoxesClosed();
  EXPECT_TRUE(Screen()->IsEnding());
  PlayToPopups();
  // Giving up is reported with a single request like any other end, and no box appears because the
  // server accepts the loss.
  EXPECT_EQ(m_server->server().GameRequestCount(), requests + 1);
  EXPECT_EQ(shownBox(), nullptr) << shownBoxText();
  EXPECT_EQ(Model()->m_playerInfo.m_levelProcess.m_levels[kLevel].m_difficultyClear[0], 0) << "lost";
  TapThroughPopups();
  // Only the departure is checked here, not which screen follows.
  EXPECT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() != 2; }));
}

TEST_F(CardBattleLayerFlowTest, AnEndTheServerRejectsShowsItsBoxAndLeaves) {
  SetBattleDefaults(3, true);
  EnterBattle();
  // A different table than the one the server dealt.
  cardbattle::CardBattleRandInfo& table = Screen()->GetBattle()->m_randInfo;
  // The result always differs from the old value and lies between 1 and 100: 40 becomes 41, and
  // 100 becomes 1. One changed entry is enough for the server's check to fail.
  table.m_values.back() = static_cast<unsigned char>(table.m_values.back() % 100 + 1);
  ASSERT_TRUE(StepToEnd());
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("E_BATTLE_VALID_FAIL"));
  EXPECT_FALSE(PopupsShown());
  tap({320, 480});
  EXPECT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 4; }));
}

TEST_F(CardBattleLayerFlowTest, AnEndOfAnotherBattleIsLoggedAndLeaves) {
  SetBattleDefaults(3, true);
  EnterBattle();
  // Set after EnterBattle, when the server has already started the battle at difficulty 0, so the
  // end request names another battle. Here the screen goes to 4 with no tap on a box.
  Model()->m_currentBattleDifficulty = 1;  // not the battle the server started
  ASSERT_TRUE(StepToEnd());
  EXPECT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 4; }));
  EXPECT_FALSE(PopupsShown());
}

TEST_F(CardBattleLayerFlowTest, AnEndRequestTheClientRefusesDoesNotStrandTheScreen) {
  SetBattleDefaults(3, true);
  EnterBattle();
  // Stops as soon as the battle itself is over, before the screen has sent its end. StepToEnd
  // would wait until that had happened, too late to block the channel.
  ASSERT_TRUE(stepUntil([&] { return Screen()->GetBattle()->m_isOver; }, 600));
  // The main channel is busy when the screen sends its end.
  zivo::RefPtr<Reply> other = OccupyChannel();
  Screen()->battleEndFinish();
  // A refused request never gets a reply, so the screen has to leave by itself instead of waiting
  // for one.
  EXPECT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 4; }));
  waitForBox();
  EXPECT_EQ(rootScene()->GetLastErrorCode(), 6) << "the transfer failure's box";
  EXPECT_FALSE(PopupsShown());
}

TEST_F(CardBattleLayerFlowTest, AStartRequestTheClientRefusesReturnsHome) {
  rootScene()->EnterLayer(4, 2, nullptr, false);
  // EnterBattle would wait for a running battle. Here the screen only has to exist, so that the
  // channel can be taken before the start request goes out.
  ASSERT_TRUE(stepUntil([&] { return Screen() != nullptr; }));
  const int requests = m_server->server().GameRequestCount();
  zivo::RefPtr<Reply> other = OccupyChannel();
  Screen()->battleStart();  // as the enter animation ends, with the channel busy
  EXPECT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 4; }));
  waitForBox();
  EXPECT_EQ(rootScene()->GetLastErrorCode(), 6) << "the transfer failure's box";
  // The code stays at -1 until the reply is in. Waiting for it makes sure the server has counted
  // the other request before the total is compared.
  ASSERT_TRUE(stepUntil([&] { return other->code != -1; }));
  EXPECT_EQ(m_server->server().GameRequestCount(), requests + 1) << "only the other request went out";
}

// The screen is left while its request is in flight (a script can do that): the reply still reaches it,
// keeps the player as the server has it, and builds or plays nothing.
TEST_F(CardBattleLayerFlowTest, AReplyAfterTheScreenWasLeftBuildsAndPlaysNothing) {
  WebClient* client = WebClient::GetInstance();
  // The server answers once the screen is gone.
  const auto leaveBeforeTheReply = [&](std::unique_lock<std::mutex> serverHeld) {
    ASSERT_TRUE(client->IsSending());
    rootScene()->EnterLayer(2, 4, nullptr, false);
    // The current layer alone does not show that the change is complete; the switch state must
    // also be back at 0.
    ASSERT_TRUE(
        stepUntil([&] { return rootScene()->GetCurrentLayer() == 4 && rootScene()->GetSwitchState() == 0; }));
    serverHeld.unlock();
    ASSERT_TRUE(stepUntil([&] { return !client->IsSending(); }));
    // Leaves time for anything the late reply might have set going to become visible.
    stepSeconds(3);
    EXPECT_EQ(rootScene()->GetCurrentLayer(), 4);
    // The scene still finds the screen after it was left, so it can be asked directly: it must
    // hold no battle, and the global event pointer must not be left set either.
    EXPECT_EQ(Screen()->GetBattle(), nullptr);
    EXPECT_EQ(GameCommon::pEvent, nullptr);
    EXPECT_FALSE(PopupsShown());
    EXPECT_EQ(shownBox(), nullptr) << shownBoxText();
  };
  std::mutex& server = m_server->server().Game().Mutex();

  const short apBefore = Model()->m_playerInfo.m_baseInfo.m_AP;
  // Locked before the screen is entered, so the start request is sent but cannot be answered yet.
  std::unique_lock<std::mutex> held(server);
  rootScene()->EnterLayer(4, 2, nullptr, false);
  ASSERT_TRUE(stepUntil([&] { return client->IsSending(); }));
  // An ASSERT inside the lambda ends only the lambda; this wrapper makes the test stop as well.
  ASSERT_NO_FATAL_FAILURE(leaveBeforeTheReply(std::move(held)));
  EXPECT_LT(Model()->m_playerInfo.m_baseInfo.m_AP, apBefore) << "the start reply's AP";

  EnterBattle();
  // Locked only now because EnterBattle needs the server's start reply, and before the skip so
  // that the end request stays unanswered.
  held = std::unique_lock<std::mutex>(server);
  Screen()->battleSkip();
  ASSERT_NO_FATAL_FAILURE(leaveBeforeTheReply(std::move(held)));
  // Used only to read the server's copy of the player, which the client's gold has to match.
  EditServerPlayer([&](DevPlayer& kept) {
    EXPECT_EQ(Model()->m_playerInfo.m_baseInfo.m_gold, kept.m_info.m_baseInfo.m_gold)
        << "the end reply's rewards";
  });
}

TEST_F(CardBattleLayerFlowTest, TheStoredSpeedIsReadWithinOneToThree) {
  // Values below 1 are raised to 1 and values above 3 lowered to 3, so -1 gives 1 and 90 gives 3.
  for (const auto& [stored, speed] : {std::pair{-1, 1}, std::pair{0, 1}, std::pair{2, 2}, std::pair{3, 3},
                                      std::pair{4, 3}, std::pair{90, 3}}) {
    SetBattleDefaults(stored, true);
    rootScene()->EnterLayer(4, 2, nullptr, false);
    ASSERT_TRUE(stepUntil([&] { return Screen() && Screen()->GetBattle(); }));
    EXPECT_EQ(Model()->m_battleSpeed, speed) << stored;
    // The speed is read on entry, so each round has to leave the screen completely before the next
    // value can take effect.
    rootScene()->EnterLayer(2, 4, nullptr, false);
    ASSERT_TRUE(
        stepUntil([&] { return rootScene()->GetCurrentLayer() == 4 && rootScene()->GetSwitchState() == 0; }));
  }
}

TEST_F(CardBattleLayerFlowTest, LeavingAReplayMidBattleStopsItBeforeTheModeTurnsLive) {
  // A strategy in the lineup and automatic turned off are the conditions for the strategy dialog.
  // Without them the check for the dialog at the end could not fail.
  EquipStrategy();
  SetBattleDefaults(3, false);
  EnterBattle();
  // This first battle is played only to obtain a replay file, so the rest of it is skipped.
  Screen()->battleSkip();
  ASSERT_NO_FATAL_FAILURE(PlayToPopups());
  ASSERT_NO_FATAL_FAILURE(TapThroughPopups());
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() != 2; }));
  cardbattle::CardBattleReplayInfo saved;
  ASSERT_TRUE(saved.LoadFromXml(writablePath() + CardBattleLayer::kReplayFile));

  // The replay's skip button leaves for a screen this build lacks: the battle screen stays, in the live mode.
  Model()->m_currentReplayInfo = saved;
  Model()->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_REPLAY;
  Model()->m_bStoryBattleReplay = true;
  // With no factory for screen 37 the leaving cannot complete, which keeps the battle screen in
  // view for the checks below.
  CGScreenFactories::SetScreen(37, nullptr);
  EnterBattle();
  step(20);
  const int requests = m_server->server().GameRequestCount();
  const int turn = Turn();
  tapNamed("skipButton");
  // The mode changes within the tap while the battle is only partly played. If it were still
  // running, it would go on as a live battle, ask for a strategy and send an end request.
  EXPECT_EQ(Model()->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_NORMAL);
  bool asked = false;
  // Runs up to 3600 frames and stops early only if the dialog opens.
  for (int frame = 0; frame < 60 * 60 && !asked; ++frame) {
    step();
    asked = Screen()->IsWaitStrategy();
  }
  EXPECT_EQ(rootScene()->GetCurrentLayer(), 2);
  EXPECT_EQ(Turn(), turn) << "the battle stops where it was left";
  EXPECT_FALSE(asked) << "no strategy dialog";
  EXPECT_EQ(m_server->server().GameRequestCount(), requests) << "no end request";
  EXPECT_FALSE(PopupsShown());
}

TEST_F(CardBattleLayerFlowTest, ATappedCardOrStrategyShowsItsDetailAndHoldsTheBattleUntilClosed) {
  EquipStrategy();
  SetBattleDefaults(1, true);
  EnterBattle();
  ASSERT_TRUE(stepUntil(
      [&] {
        for (CardSprite* card : Screen()->GetCardSprites(false)) {
          if (card->isVisible() && card->GetCard()->IsOnField()) return true;
        }
        return false;
      },
      120));
  // The wait above only tells that such a card exists. No frame passes in between, so this second
  // search finds one too and keeps the last match.
  CardSprite* fielded = nullptr;
  for (CardSprite* card : Screen()->GetCardSprites(false)) {
    if (card->isVisible() && card->GetCard()->IsOnField()) fielded = card;
  }
  ASSERT_NE(fielded, nullptr);
  const std::pair<const char*, std::function<void()>> taps[] = {
      {"a card on the field", [&] { tapNode(fielded); }},
      {"the own strategy", [&] { tapNamed("ownStrategy"); }},
  };
  for (const auto& [what, tapIt] : taps) {
    SCOPED_TRACE(what);
    // Lets the battle run on for a moment, so the second tap meets a moving battle and not the
    // state the first one left.
    stepSeconds(0.5);
    tapIt();
    ASSERT_TRUE(Screen()->IsPaused());
    ASSERT_NE(named("closeButton"), nullptr) << "the detail pop-up shows";
    const int turn = Turn();
    stepSeconds(2);
    EXPECT_EQ(Turn(), turn) << "the pop-up holds the battle";
    tapNamed("closeButton");
    ASSERT_TRUE(stepUntil([&] { return named("closeButton") == nullptr; }));
    EXPECT_FALSE(Screen()->IsPaused());
    // The turn has to move on again. A battle that ends meanwhile also counts, since its turn
    // number might not change any more.
    ASSERT_TRUE(stepUntil([&] { return Turn() != turn || Screen()->GetBattle()->m_isOver; }));
  }
}

TEST_F(CardBattleLayerFlowTest, SpeedChangesMidBattleKeepTheServerInAgreement) {
  SetBattleDefaults(1, true);
  EnterBattle();
  ASSERT_TRUE(named("speedButton")->isVisible());
  // Below the opening level the button only explains itself.
  CGCommonConfig::Create()->m_speedOpenLevel = 5;
  // Level 1 lies below the opening level of 5, so the tap must leave the speed at 1 and only show
  // the text with the level filled in.
  Model()->m_playerInfo.m_baseInfo.m_level = 1;
  tapNamed("speedButton");
  waitForBox();
  EXPECT_EQ(shownBoxText(), "Opens at level 5.");
  EXPECT_EQ(Model()->m_battleSpeed, 1);
  tap({320, 480});
  waitForBoxesClosed();

  Model()->m_playerInfo.m_baseInfo.m_level = 10;
  step(30);
  tapNamed("speedButton");
  EXPECT_EQ(Model()->m_battleSpeed, 2);
  // The new speed is written to the user defaults at once, not only when the battle ends.
  EXPECT_EQ(zivo::UserDefault::getInstance()->getIntegerForKey("speed_new", 0), 2);
  step(30);
  tapNamed("speedButton");
  EXPECT_EQ(Model()->m_battleSpeed, 1) << "without the VIP speed 2 goes back to 1";
  tapNamed("speedButton");
  EXPECT_EQ(Model()->m_battleSpeed, 2);
  // After an ordinary step the pause is 0.25 / speed.
  ASSERT_TRUE(stepUntil([&] {
    // Draw, strategy and battle steps are left out because the plain pause is claimed only for
    // ordinary steps.
    const int phase = Screen()->GetBattle()->m_phase;
    return Screen()->GetTurnTimer() > 0 && phase != cardbattle::CardBattle::E_PHASE_DRAW &&
           phase != cardbattle::CardBattle::E_PHASE_STRATEGY &&
           phase != cardbattle::CardBattle::E_PHASE_BATTLE;
  }));
  // At speed 2 the pause is 0.25 / 2 = 0.125. It is an upper bound because the timer may already
  // have run down a little; the small addition absorbs float rounding.
  EXPECT_LE(Screen()->GetTurnTimer(), 0.125f + 1e-4f);
  PlayToPopups();
  // Speed may change only the pacing, never the outcome: after three changes the server's check
  // still agrees.
  EXPECT_EQ(shownBox(), nullptr) << shownBoxText();
}

TEST_F(CardBattleLayerFlowTest, TheStrategyDecisionWaitsForThePlayerUnlessAutomatic) {
  EquipStrategy();
  SetBattleDefaults(3, false);
  EnterBattle();
  // The two buttons take turns: with automatic off the auto button shows and the skip button is
  // hidden, with automatic on it is the other way round.
  ASSERT_TRUE(named("autoButton")->isVisible());
  EXPECT_FALSE(named("skipButton")->isVisible());
  ASSERT_TRUE(stepUntil([&] { return Screen()->IsWaitStrategy(); }, 120));
  EXPECT_TRUE(named("strategyDialog")->isVisible());
  const int turn = Turn();
  const size_t shown = effects.size();
  stepSeconds(3);
  EXPECT_EQ(Turn(), turn) << "nothing advances while the dialog waits";
  EXPECT_EQ(effects.size(), shown);
  // Passing keeps the strategy ready: the next own turn asks again.
  tapNamed("nextButton");
  EXPECT_FALSE(Screen()->IsWaitStrategy());
  EXPECT_FALSE(Screen()->GetBattle()->m_player1->m_strategyOn);
  // The wait can only succeed because passing did not use the strategy up.
  ASSERT_TRUE(stepUntil([&] { return Screen()->IsWaitStrategy(); }, 120));
  tapNamed("castButton");
  EXPECT_FALSE(Screen()->IsWaitStrategy());
  EXPECT_TRUE(Screen()->GetBattle()->m_player1->m_strategyOn);
  // The battle may end before another decision comes up, so the pop-ups end the wait as well, and
  // the switch to automatic is tried only if the dialog opened again.
  ASSERT_TRUE(stepUntil([&] { return Screen()->IsWaitStrategy() || PopupsShown(); }, 600));
  if (Screen()->IsWaitStrategy()) {
    tapNamed("autoButton");
    EXPECT_FALSE(Screen()->IsWaitStrategy());
    EXPECT_TRUE(Screen()->IsAuto());
    EXPECT_FALSE(named("strategyDialog")->isVisible());
    // With automatic on, the pop-ups are what should end this wait; naming the dialog too makes a
    // wrong opening fail at once instead of hanging until the time limit.
    ASSERT_TRUE(stepUntil([&] { return Screen()->IsWaitStrategy() || PopupsShown(); }, 600));
    EXPECT_FALSE(Screen()->IsWaitStrategy()) << "automatic from then on";
  }
  EXPECT_EQ(shownBox(), nullptr) << "the strategy turns re-run alike: " << shownBoxText();
  // The cast above must have been recorded with its turn, otherwise the server could not repeat
  // it.
  EXPECT_FALSE(Screen()->GetBattle()->m_player1->m_strategyTurns.empty());
}

TEST_F(CardBattleLayerFlowTest, AutomaticBattlesNeverOpenTheDialog) {
  EquipStrategy();
  SetBattleDefaults(3, true);
  EnterBattle();
  EXPECT_FALSE(named("autoButton")->isVisible());
  bool opened = false;
  ASSERT_TRUE(stepUntil(
      [&] {
        // Remembers an opening from any frame, because a dialog that had closed again by the end
        // would otherwise go unnoticed.
        opened = opened || Screen()->IsWaitStrategy();
        return PopupsShown();
      },
      600));
  EXPECT_FALSE(opened);
  EXPECT_EQ(shownBox(), nullptr) << shownBoxText();
}

}  // namespace
