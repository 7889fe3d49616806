// The end of a battle: end caption, end request and reply, end effect, result pop-ups, the next screen;
// skip and give-up.
#include <set>

#include "battle/CardBattleLayer.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "common/GameCommon.h"
#include "core/message/BattleMessages.h"
#include "core/message/EventMessages.h"
#include "core/net/WebClient.h"
#include "core/player/BattleReplyRules.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/EventReplyRules.h"
#include "core/sound/CGSoundManager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/ccb/CGCCBLoaders.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGVisibleArea.h"

using cardbattle::CardBattle;

namespace {

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

LoginScene* Scene() { return LoginScene::GetRunning(); }

// If no LoginScene is running, the change of screen is dropped without notice, so code after an
// Enter call runs either way.
void Enter(int from, int to) {
  if (LoginScene* scene = Scene()) scene->EnterLayer(from, to, nullptr, false);
}

constexpr int kWinSound = 32;
constexpr int kLossSound = 31;
constexpr const char* kCaptionLayout = "ccbPic/ccbPic/eft_btlFalCdt.ccbi";
constexpr const char* kCaptionName = "txt_btlFalCdt";

}  // namespace

// Both the type and the mode must be normal. onBtnSkip uses the answer to choose between
// battleGiveup, which asks first, and battleSkip, which plays the battle out at once.
bool CardBattleLayer::isCanGiveup() const {
  const CGPlayerClientInfoManager* model = Model();
  return model->m_currentBattleType == CGPlayerClientInfoManager::CBT_NORMAL &&
         model->m_currentBattleMode == CGPlayerClientInfoManager::ECBM_NORMAL;
}

// Each step of the ending calls this before it shows or finishes anything, so there is at most one
// end effect on screen. The pointer is cleared along with the node, so a second call in a row
// finds nothing to remove.
void CardBattleLayer::RemoveEndEffect() {
  if (m_endEffectNode) m_endEffectNode->removeFromParentAndCleanup(true);
  m_endEffectNode = nullptr;
  m_endAnimation.reset();
}

// The death test comes before the turn limit, so a battle with both flags set shows the death
// caption. With neither flag set there is no caption, and the ending goes straight on to
// battleEndFinish.
void CardBattleLayer::battleEnd() {
  RemoveEndEffect();
  // Set before the caption plays, because battleSkip returns at once when it finds this flag. A
  // press on skip during the caption therefore cannot send a second end request.
  m_bEnding = true;
  if (m_cardBattle->m_isPlayerDied) {
    ShowEndCaption(true);
  } else if (m_cardBattle->m_isTurnLimit) {
    ShowEndCaption(false);
  } else {
    battleEndFinish();
  }
}

// Every path leads on to battleEndFinish: directly when the layout cannot be read or has no
// animation, otherwise through the animation's completion callback. A new early return must keep
// this up, or the battle would never be reported.
void CardBattleLayer::ShowEndCaption(bool playerDied) {
  // Both captions come from the same layout file and the same registered name. Only the loader
  // behind that name differs, and it decides which caption is built.
  const CGCCBRegistration name =
      playerDied ? CGCCBRegistration{kCaptionName, &CGCCBMakeLoader<CGCCBBattleFailPlayerDiedLoader>}
                 : CGCCBRegistration{kCaptionName, &CGCCBMakeLoader<CGCCBBattleFailTimeOverLoader>};
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(kCaptionLayout, m_rootNode, {name});
  if (!read.root) {
    battleEndFinish();
    return;
  }
  zivo::Vec2 place(320, 515);
  // The caption for a death stands on the side that lost its player: high at y 910 when the battle
  // was won, near the enemy panel, and low at y 120 when it was lost. The turn-limit caption keeps
  // the middle place, y 515.
  if (playerDied) place = m_cardBattle->m_isWin ? zivo::Vec2(320, 910) : zivo::Vec2(320, 120);
  read.root->setPosition(place);
  read.root->setName("endEffect");
  m_rootNode->addChild(read.root, kEndEffectZOrder);
  m_endEffectNode = read.root;
  m_endAnimation = read.animation;
  if (m_endAnimation) {
    m_endAnimation->setCompletionCallback(this, &CardBattleLayer::battleEndFinish);
  } else {
    battleEndFinish();
  }
}

// Normal battles report the battle's own result code, which can tell a plain win from a win whose
// special condition failed. All other types report only 1 for a win and 0 for a loss.
short CardBattleLayer::EndResult() const {
  if (Model()->m_currentBattleType == CGPlayerClientInfoManager::CBT_NORMAL)
    return static_cast<short>(m_cardBattle->GetResult());
  return m_cardBattle->m_isWin ? 1 : 0;
}

// In normal mode this only sends the request; the end effect follows when the reply handler calls
// playBattleEndEffect. In the other modes nothing is sent and the effect starts here. It is also
// the completion callback of the end caption, so it clears that caption first.
void CardBattleLayer::battleEndFinish() {
  RemoveEndEffect();
  m_bEnding = true;
  // This is a reference to the player's own list, so the marker added for an empty list reaches
  // both the end request and the saved replay, which read the same list later.
  std::list<int>& turns = m_cardBattle->m_player1->m_strategyTurns;
  if (turns.empty()) turns.push_back(kNoStrategyTurn);
  if (Model()->m_currentBattleMode != CGPlayerClientInfoManager::ECBM_NORMAL) {
    playBattleEndEffect(m_cardBattle->m_isWin);
    return;
  }
  // The replay is written as soon as the request has gone out, without waiting for the reply. If
  // the send is refused, no replay is saved.
  if (SendEndRequest(EndResult())) SaveEndReplay();
}

// Only the turns on which the strategy was used are filled in here; the rest of the replay record
// must already be in the model. A failed write is logged and does not hold up the end of the
// battle.
void CardBattleLayer::SaveEndReplay() {
  cardbattle::CardBattleReplayInfo& replay = Model()->m_currentReplayInfo;
  replay.SetListTurnOfStrategyUsed(m_cardBattle->m_player1->m_strategyTurns);
  if (!replay.Save(kReplayFile)) GameCommon::GameLog("battle: %s could not be written", kReplayFile);
}

// Picks the message by the current battle type and pairs it with the reply handler for that type.
// Every message carries the result, the random table and the strategy turns; the other fields say
// which battle it was. Returns false only when the client refused the request, and RequestRefused
// has been called by then.
bool CardBattleLayer::SendEndRequest(short result) {
  CGPlayerClientInfoManager* model = Model();
  const short deck = model->m_playerInfo.m_PlayerDeckInfo.m_currentDeck;
  const cardbattle::CardBattleRandInfo& table = m_cardBattle->m_randInfo;
  const std::list<int>& turns = m_cardBattle->m_player1->m_strategyTurns;
  WebClient* client = WebClient::GetInstance();
  bool sent = false;
  switch (model->m_currentBattleType) {
    case CGPlayerClientInfoManager::CBT_NORMAL: {
      PackageMessageBattleEnd request;
      request.m_deckIndex = deck;
      request.m_battleInfoId = model->m_currentBattleInfoId;
      request.m_difficulty = model->m_currentBattleDifficulty;
      request.m_result = result;
      request.m_randInfo = table;
      request.m_strategyTurns = turns;
      sent = client->send(&request, this, &CardBattleLayer::onWebBattleEnd);
      break;
    }
    case CGPlayerClientInfoManager::CBT_CAMPAIGN:
    // Both campaign types share one message and one handler, so onWebCampaignEnd has to read the
    // exact type from the model. This is the only end request that carries m_campaignBattleKey.
    case CGPlayerClientInfoManager::CBT_WORKDAY_CAMPAIGN: {
      PackageMessageCampaignEnd request;
      request.m_deckIndex = deck;
      request.m_campaignId = model->m_currentCampaignId;
      request.m_battleKey = m_campaignBattleKey;
      request.m_result = result;
      request.m_randInfo = table;
      request.m_strategyTurns = turns;
      sent = client->send(&request, this, &CardBattleLayer::onWebCampaignEnd);
      break;
    }
    case CGPlayerClientInfoManager::CBT_PVP: {
      PackageMessagePVPEnd request;
      request.m_opponentIndex = model->m_currentPVPPlayerIndex;
      request.m_result = result;
      request.m_randInfo = table;
      request.m_strategyTurns = turns;
      sent = client->send(&request, this, &CardBattleLayer::onWebPVPEnd);
      break;
    }
    case CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP: {
      PackageMessageCompeteEnd request;
      request.m_competeType = model->m_currentCompeteType;
      request.m_opponentIndex = model->m_currentPVPPlayerIndex;
      request.m_result = result;
      request.m_randInfo = table;
      request.m_strategyTurns = turns;
      sent = client->send(&request, this, &CardBattleLayer::onWebCompeteEnd);
      break;
    }
    case CGPlayerClientInfoManager::CBT_BOSS_EVENT: {
      PackageMessageBossEnd request;
      request.m_bossId = model->m_currentBossId;
      request.m_result = result;
      request.m_randInfo = table;
      request.m_strategyTurns = turns;
      sent = client->send(&request, this, &CardBattleLayer::onWebBossEnd);
      break;
    }
    default:
      // A battle of no known type has no end request; it still ends on screen.
      playBattleEndEffect(m_cardBattle->m_isWin);
      // Returning true although nothing was sent keeps RequestRefused out of it, and lets the
      // caller save the replay as after a normal send.
      return true;
  }
  if (!sent) RequestRefused("end");
  return sent;
}

// ---- end replies

bool CardBattleLayer::EndFailed(PackageMessageReturn* reply, int type) {
  // Stays null unless the code has a text for this battle type. With a key, the error box is shown
  // and the reply counts as handled (true). Without one, for example code 72 after a daily rank
  // battle, the error is logged, the screen changes to 4 at once and the result is false.
  const char* key = nullptr;
  switch (reply->m_iReturnCode) {
    case 56:
      key = "E_BATTLE_VALID_FAIL";
      break;
    case 57:
      key = "E_BATTLE_RESULT_VALID_FAIL";
      break;
    case 72:
      if (type == CGPlayerClientInfoManager::CBT_NORMAL || type == CGPlayerClientInfoManager::CBT_PVP ||
          type == CGPlayerClientInfoManager::CBT_BOSS_EVENT)
        key = "E_EVENT_CLOSE";
      break;
    // Daily rank battles get the same "event closed" text as the types listed under 72, but
    // through this code. Each code is ignored for the types of the other.
    case 86:
      if (type == CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP) key = "E_EVENT_CLOSE";
      break;
    case 73:
      if (type == CGPlayerClientInfoManager::CBT_PVP || type == CGPlayerClientInfoManager::CBT_BOSS_EVENT)
        key = "E_PVPEVENT_PLAYERERROR";
      break;
    case 88:
      // A range test, so it depends on the order of the enum: a battle type whose value is placed
      // after CBT_PVP gets this text as well.
      if (type >= CGPlayerClientInfoManager::CBT_PVP) key = "E_BATTLE_TIME_TOO_LONG";
      break;
    default:
      break;
  }
  if (key) {
    ShowErrorBox(key);
    return true;
  }
  GameCommon::GameLog("BattleEndError");
  Enter(LoginScene::kBattleScreen, 4);
  return false;
}

bool CardBattleLayer::onWebBattleEnd(PackageMessageReturn* reply) {
  auto* end = dynamic_cast<PackageMessageReturnBattleEnd*>(reply);
  // A reply of another class is turned down before anything in the model is touched. The other end
  // handlers start with the same test.
  if (!end) return false;
  if (end->m_iReturnCode != 0) return EndFailed(reply, CGPlayerClientInfoManager::CBT_NORMAL);
  CGPlayerClientInfoManager* model = Model();
  // The copy must be taken before ApplyReply changes the player, because startRewardMessage hands
  // the old and the new state to the reward pop-up. Taken later, both would be equal and no gain
  // could be shown.
  m_oldPlayerInfo = model->m_playerInfo;
  model->UpdatePlayerTutorialProgress(end->m_baseInfo, end->m_ProtocolCode);
  // The enabled fields and campaigns are read on both sides of ApplyReply, so the scene can
  // compare them. With {1, 2} before and {1, 2, 3} after, 3 is the one this battle opened.
  std::set<int> fieldsBefore, campaignsBefore, fieldsAfter, campaignsAfter;
  model->GetEnabledBattleField(fieldsBefore);
  model->GetEnabledCampaign(campaignsBefore);
  ApplyReply(*end, model->m_playerInfo);
  model->GetEnabledBattleField(fieldsAfter);
  model->GetEnabledCampaign(campaignsAfter);
  if (LoginScene* scene = Scene()) {
    scene->CheckNewBattleField(fieldsBefore, fieldsAfter);
    scene->CheckNewCampaign(campaignsBefore, campaignsAfter);
  }
  m_rewards = end->m_rewards;
  // The battle object may be gone when the reply arrives; the result then counts as a loss. The
  // reply itself has been applied to the player by this point.
  playBattleEndEffect(m_cardBattle && m_cardBattle->m_isWin);
  return true;
}

bool CardBattleLayer::onWebCampaignEnd(PackageMessageReturn* reply) {
  auto* end = dynamic_cast<PackageMessageReturnCampaignEnd*>(reply);
  if (!end) return false;
  if (end->m_iReturnCode != 0) return EndFailed(reply, Model()->m_currentBattleType);
  m_oldPlayerInfo = Model()->m_playerInfo;
  // Worked out once, because both ApplyReply and the end effect need the same answer. Among the
  // end handlers, only this one passes the win to ApplyReply.
  const bool won = m_cardBattle && m_cardBattle->m_isWin;
  ApplyReply(*end, Model()->m_playerInfo, won);
  m_rewards = end->m_rewards;
  playBattleEndEffect(won);
  return true;
}

bool CardBattleLayer::onWebPVPEnd(PackageMessageReturn* reply) {
  auto* end = dynamic_cast<PackageMessageReturnPVPEnd*>(reply);
  if (!end) return false;
  if (end->m_iReturnCode != 0) return EndFailed(reply, CGPlayerClientInfoManager::CBT_PVP);
  m_oldPlayerInfo = Model()->m_playerInfo;
  ApplyReply(*end, Model()->m_playerInfo);
  m_rewards = end->m_rewards;
  playBattleEndEffect(m_cardBattle && m_cardBattle->m_isWin);
  return true;
}

bool CardBattleLayer::onWebCompeteEnd(PackageMessageReturn* reply) {
  auto* end = dynamic_cast<PackageMessageReturnCompeteEnd*>(reply);
  if (!end) return false;
  if (end->m_iReturnCode != 0) return EndFailed(reply, CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP);
  m_oldPlayerInfo = Model()->m_playerInfo;
  ApplyReply(*end, Model()->m_playerInfo);
  m_rewards = end->m_rewards;
  playBattleEndEffect(m_cardBattle && m_cardBattle->m_isWin);
  return true;
}

// Same steps as the other handlers, but the win flag passed on does not change the effect:
// playBattleEndEffect tests for a boss battle before it looks at the result.
bool CardBattleLayer::onWebBossEnd(PackageMessageReturn* reply) {
  auto* end = dynamic_cast<PackageMessageReturnBossEnd*>(reply);
  if (!end) return false;
  if (end->m_iReturnCode != 0) return EndFailed(reply, CGPlayerClientInfoManager::CBT_BOSS_EVENT);
  m_oldPlayerInfo = Model()->m_playerInfo;
  ApplyReply(*end, Model()->m_playerInfo);
  m_rewards = end->m_rewards;
  playBattleEndEffect(m_cardBattle && m_cardBattle->m_isWin);
  return true;
}

// Marks the opponent data of the failed battle as out of date before leaving for screen 4: a
// refresh flag for PVP and boss battles, and an emptied rank record for daily rank battles, if
// there is one for the current compete type.
bool CardBattleLayer::onConfirmError(void*) {
  CGPlayerClientInfoManager* model = Model();
  switch (model->m_currentBattleType) {
    case CGPlayerClientInfoManager::CBT_PVP:
      model->m_refreshPVPPlayer = true;
      break;
    case CGPlayerClientInfoManager::CBT_BOSS_EVENT:
      model->m_refreshBossPlayer = true;
      break;
    case CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP:
      if (CGPlayerDailyRankInfo* rank =
              model->m_playerInfo.m_competeInfo.getCompeteInfo(model->m_currentCompeteType))
        rank->Clear();
      break;
    default:
      break;
  }
  Enter(LoginScene::kBattleScreen, 4);
  return true;
}

// ---- end effect and pop-ups

void CardBattleLayer::playBattleEndEffect(bool won) {
  RemoveEndEffect();
  // An end reply after the screen was left has been applied to the player; the pop-ups and the next screen
  // belong to the battle screen only.
  if (!m_rootNode) {
    GameCommon::GameLog("battle: the end reply came after the screen was left");
    return;
  }
  CGSoundManager* sound = CGSoundManager::GetInstance();
  CGCCBLayouts::Read read;
  // Boss battles are tested first and get the win sound and their own layout whether won or lost.
  if (Model()->m_currentBattleType == CGPlayerClientInfoManager::CBT_BOSS_EVENT) {
    if (sound) sound->PlaySE(kWinSound, false);
    read = CGCCBLayouts::ReadLayout("ccbPic/ccbPic/eft_btlEdOvr.ccbi", m_rootNode);
  } else if (!won) {
    if (sound) sound->PlaySE(kLossSound, false);
    read = CGCCBLayouts::ReadLayout("ccbPic/ccbPic/eft_btlEd_fal.ccbi", m_rootNode);
    if (read.animation) read.animation->runSequence(1);
  } else {
    if (sound) sound->PlaySE(kWinSound, false);
    read = CGCCBLayouts::ReadLayout("ccbPic/ccbPic/eft_btlEd.ccbi", m_rootNode,
                                    {{"anm_vct", &CGCCBMakeLoader<CGCCBEffectLoader>}});
  }
  // If the layout could not be read, only the picture is missing. The timer below is started all
  // the same, so the ending does not get stuck.
  if (read.root) {
    read.root->setName("endEffect");
    m_rootNode->addChild(read.root, kEndEffectZOrder);
    m_endEffectNode = read.root;
    m_endAnimation = read.animation;
  }
  // Normal battles go on to the reward pop-ups, while replays and demos have no rewards and go to
  // battleReplayEnd. Both targets must stop the timer themselves, since schedule repeats.
  if (Model()->m_currentBattleMode == CGPlayerClientInfoManager::ECBM_NORMAL) {
    schedule(&CardBattleLayer::startRewardMessage, kEndEffectSeconds);
  } else {
    schedule(&CardBattleLayer::battleReplayEnd, kEndEffectSeconds);
  }
  AddTouchMask();
}

void CardBattleLayer::startRewardMessage(float) {
  // Without this the timer from playBattleEndEffect would fire again and open the reward pop-ups a
  // second time. It also stops every other timer of this layer.
  unscheduleAllSelectors();
  CGPlayerClientInfoManager* model = Model();
  const int type = model->m_currentBattleType;
  const bool won = m_cardBattle && m_cardBattle->m_isWin;
  // Selects the kind of reward pop-up. Campaigns use 5 for a win and 6 for a loss. Other battles
  // use 1 for a win with the special condition met, 2 for a win without it and 3 for a loss, so a
  // won PVP battle with the condition unmet gives 2.
  int kind;
  if (type == CGPlayerClientInfoManager::CBT_CAMPAIGN ||
      type == CGPlayerClientInfoManager::CBT_WORKDAY_CAMPAIGN) {
    kind = won ? 5 : 6;
  } else {
    model->m_currentConditionStr = m_cardBattle ? m_cardBattle->m_specialInfo.getConditionDescription() : "";
    const bool met = m_cardBattle && m_cardBattle->m_isSpecialMet;
    kind = won ? (met ? 1 : 2) : 3;
  }
  if (LoginScene* scene = Scene()) {
    scene->ShowRewardMessage(m_oldPlayerInfo, model->m_playerInfo, m_rewards, kind, this,
                             &CardBattleLayer::onRewardMessageCallBack);
  }
  if (m_rootNode) {
    if (zivo::Sprite* mask = zivo::Sprite::create("UI/Common/bgmask.png")) {
      mask->setPosition(CGVisibleCentre());
      m_rootNode->addChild(mask, 100);
    }
  }
}

// Picks the next screen once the reward pop-ups are closed. The bag check comes first, then the
// wish to return to the main screen, and only then the battle type.
bool CardBattleLayer::onRewardMessageCallBack(void*) {
  CGPlayerClientInfoManager* model = Model();
  LoginScene* scene = Scene();
  const int type = model->m_currentBattleType;
  // A false answer from the bag check ends the choice here with screen 4. The switch below is not
  // reached, so the refresh flags for PVP and boss battles are set on this path too, and the
  // pending return to the main screen is dropped.
  if (scene && !scene->CheckIsBagFull(true, true)) {
    model->m_bReturnToMainLayerAfterBattle = false;
    if (type == CGPlayerClientInfoManager::CBT_PVP) model->m_refreshPVPPlayer = true;
    if (type == CGPlayerClientInfoManager::CBT_BOSS_EVENT) model->m_refreshBossPlayer = true;
    Enter(3, 4);
    return true;
  }
  if (model->m_bReturnToMainLayerAfterBattle) {
    model->m_bReturnToMainLayerAfterBattle = false;
    const int tutorial = model->m_playerInfo.m_baseInfo.m_tutorial;
    // At tutorial steps 10 and 20 the screen changes without a dialog. At other steps the dialog's
    // callback, enterMain, leads to the same screen 4.
    if (tutorial == 20 || tutorial == 10) {
      Enter(3, 4);
    } else if (scene) {
      scene->ShowDialog(10005, this, &CardBattleLayer::enterMain);
    }
    return true;
  }
  switch (type) {
    case CGPlayerClientInfoManager::CBT_NORMAL:
      // Screen 6 is reached only once the tutorial is finished; until then a normal battle leads
      // back to screen 4.
      Enter(3, model->IsTutorialFinished() ? 6 : 4);
      break;
    case CGPlayerClientInfoManager::CBT_CAMPAIGN:
      Enter(3, 8);
      break;
    case CGPlayerClientInfoManager::CBT_WORKDAY_CAMPAIGN:
      Enter(3, 41);
      break;
    case CGPlayerClientInfoManager::CBT_PVP:
      model->m_refreshPVPPlayer = true;
      Enter(3, 42);
      break;
    case CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP:
      if (CGPlayerDailyRankInfo* rank =
              model->m_playerInfo.m_competeInfo.getCompeteInfo(model->m_currentCompeteType))
        rank->Clear();
      Enter(3, 79);
      break;
    case CGPlayerClientInfoManager::CBT_BOSS_EVENT:
      model->m_refreshBossPlayer = true;
      Enter(3, 82);
      break;
    default:
      break;
  }
  return true;
}

bool CardBattleLayer::enterMain(void*) {
  Enter(3, 4);
  return true;
}

void CardBattleLayer::battleReplayEnd(float) {
  // Stops the repeating timer set by playBattleEndEffect. onBtnSkip also calls this method
  // directly, in which case there may be no timer to stop.
  unschedule(&CardBattleLayer::battleReplayEnd);
  CGPlayerClientInfoManager* model = Model();
  const int mode = model->m_currentBattleMode;
  if (mode != CGPlayerClientInfoManager::ECBM_NORMAL) {
    // The battle stops here: stepped on in mode 0 it would ask the player and report to the server.
    m_bIgnoreEvents = true;
    m_bEnding = true;
    m_bWaitStrategy = false;
  }
  switch (mode) {
    case CGPlayerClientInfoManager::ECBM_DEMO:
      // Only the speed in the model is reset. The player's saved choice stays under "speed_new",
      // and InitButtons reads it again for the next battle.
      model->m_battleSpeed = 1;
      Enter(LoginScene::kBattleScreen, 38);
      break;
    case CGPlayerClientInfoManager::ECBM_REPLAY:
      Enter(LoginScene::kBattleScreen, model->m_bStoryBattleReplay ? 37 : 4);
      break;
    case CGPlayerClientInfoManager::ECBM_NO_START:
      Enter(LoginScene::kBattleScreen, 36);
      break;
    default:
      break;
  }
  // Done last, so everything called above still sees the mode that is ending. Left as it was, the
  // next battle could run as a replay and never send its end request.
  model->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_NORMAL;
}

// ---- skip and give-up

void CardBattleLayer::battleSkip() {
  // An ending already under way, or a second press, stops here, so one battle does not send two
  // end requests.
  if (m_bEnding) return;
  m_bIgnoreEvents = m_bEnding = true;
  m_bWaitStrategy = false;
  if (!m_cardBattle) {
    Enter(LoginScene::kBattleScreen, 4);
    return;
  }
  // With the strategy switched on, the loop can play the remaining turns without asking the
  // player. It runs until ExecTurn returns true, all within this call, so none of those turns is
  // shown on screen.
  m_cardBattle->m_player1->m_strategyOn = true;
  while (!m_cardBattle->ExecTurn()) {
  }
  if (SendEndRequest(EndResult())) SaveEndReplay();
}

// The pause holds the battle while the question is open. battleGiveupConfirm lifts it again if the
// answer is no.
void CardBattleLayer::battleGiveup() {
  m_bPaused = true;
  if (LoginScene* scene = Scene()) {
    scene->MessageBox(1, TextString::GetTextString("E_BATTLE_GIVE_UP_CONFIRM"), this,
                      &CardBattleLayer::battleGiveupConfirm);
  }
}

bool CardBattleLayer::battleGiveupConfirm(void* answer) {
  // A missing answer counts as no, and the battle goes on.
  const bool yes = answer && *static_cast<int*>(answer) == MessageBoxLayer::s_yes;
  if (!yes || !m_cardBattle) {
    m_bPaused = false;
    return true;
  }
  m_bIgnoreEvents = m_bEnding = true;
  m_bWaitStrategy = false;
  CGPlayerClientInfoManager* model = Model();
  // The normal battle message is enough here, because isCanGiveup offers giving up for that type
  // only. The reply takes the usual way through onWebBattleEnd.
  PackageMessageBattleEnd request;
  request.m_deckIndex = model->m_playerInfo.m_PlayerDeckInfo.m_currentDeck;
  request.m_battleInfoId = model->m_currentBattleInfoId;
  request.m_difficulty = model->m_currentBattleDifficulty;
  // The battle logic may already be over when the player gives up. If it ended in a win whose
  // condition failed, 2 is reported; a battle still running, or one with any other result, reports
  // 3.
  const bool wonWithout =
      m_cardBattle->m_isOver && m_cardBattle->GetResult() == CardBattle::E_RESULT_WON_CONDITION_FAILED;
  request.m_result = wonWithout ? 2 : 3;
  request.m_randInfo = m_cardBattle->m_randInfo;
  request.m_strategyTurns = m_cardBattle->m_player1->m_strategyTurns;
  if (!WebClient::GetInstance()->send(&request, this, &CardBattleLayer::onWebBattleEnd))
    RequestRefused("end");
  return true;
}
