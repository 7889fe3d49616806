/*
 * Runs a card battle on screen. battleStart either asks the server for an opponent or takes the
 * stored replay; both ways set up the CardBattle engine, make a widget per card and play a start
 * effect. While m_bPaused is set, the scheduled exec just counts that effect down; afterwards it
 * steps the engine, holding back for effects, pauses and the player's strategy choice. Engine
 * events come in through GameCommon::pEvent and are turned into effects on widgets and side nodes.
 * The shared player model supplies battle type, mode, speed and deck, and onExit takes the whole
 * set-up apart.
 */
#include "battle/CardBattleLayer.h"

#include <utility>

#include "battle/CardBattleLayerTouchMask.h"
#include "battle/CardBattlePlayerInfoPanel.h"
#include "battle/GameEffect.h"
#include "battle/GameEffectManager.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/battle/GameEventPost.h"
#include "cardbattle/replay/BattleTrace.h"
#include "common/GameCommon.h"
#include "core/boss/CGBossEventInfo.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/message/BattleMessages.h"
#include "core/message/EventMessages.h"
#include "core/net/WebClient.h"
#include "core/player/BattleReplyRules.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/EventReplyRules.h"
#include "core/sound/CGSoundManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSprite.h"

using cardbattle::Card;
using cardbattle::CardBattle;
using cardbattle::CardBattlePlayer;
using cardbattle::CardBattlePlayerInfo;

namespace {

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// May be null, so the callers test it before use.
LoginScene* Scene() { return LoginScene::GetRunning(); }

// One listener shared by all layers, kept in a function-local static so it exists from the first
// use on. It stays empty until SetEffectListener is called.
CardBattleLayer::EffectListener& Listener() {
  static CardBattleLayer::EffectListener listener;
  return listener;
}

constexpr int kStartEffectSound = 34;
constexpr int kStrategySound = 33;
constexpr int kBattleMusic = 1;
constexpr int kMenuMusic = 0;
constexpr int kBigWallHp = 999999;

}  // namespace

void CardBattleLayer::SetEffectListener(EffectListener listener) { Listener() = std::move(listener); }

CardBattleLayer* CardBattleLayer::create() {
  auto* layer = new CardBattleLayer();
  return zivo::finishCreate(layer, layer->init());
}

CardBattleLayer::~CardBattleLayer() {
  // The global pointer is cleared only if it still points to this layer's delegate; a delegate
  // installed by someone else must be left in place.
  if (m_eventDelegate && GameCommon::pEvent == m_eventDelegate.get()) GameCommon::pEvent = nullptr;
}

bool CardBattleLayer::init() { return CGScreenLayer::init(); }

// ---- lookups of the player's lineup

std::vector<cardbattle::CardInfo> CardBattleLayer::GetPlayerCurrentDeckInfo() {
  return GetPlayerCurrentDeckInfo(Model()->m_playerInfo.m_PlayerDeckInfo.m_currentDeck);
}

std::vector<cardbattle::CardInfo> CardBattleLayer::GetPlayerCurrentDeckInfo(int deck) {
  std::vector<cardbattle::CardInfo> cards;
  const CGPlayerInfo& player = Model()->m_playerInfo;
  // A deck index out of range gives an empty list, not an error.
  if (deck < 0 || deck >= cardbattle::PlayerDeckInfo::kDeckCount) return cards;
  for (long long uid : player.m_PlayerDeckInfo.m_deckCards[deck]) {
    // A uid with no owned card behind it is skipped. The result can thus be shorter than the deck,
    // and a position in it need not be the position in the deck.
    auto owned = player.m_vectorCardsInfo.find(uid);
    if (owned != player.m_vectorCardsInfo.end()) cards.push_back(owned->second);
  }
  return cards;
}

cardbattle::StrategyInfo CardBattleLayer::GetPlayerCurrentStrategyInfo() {
  return GetPlayerCurrentStrategyInfo(Model()->m_playerInfo.m_PlayerDeckInfo.m_currentDeck);
}

// A bad deck index and a strategy the player does not own both give a default StrategyInfo, so the
// caller gets a usable value in either case.
cardbattle::StrategyInfo CardBattleLayer::GetPlayerCurrentStrategyInfo(int deck) {
  const CGPlayerInfo& player = Model()->m_playerInfo;
  if (deck < 0 || deck >= cardbattle::PlayerDeckInfo::kDeckCount) return cardbattle::StrategyInfo();
  auto owned = player.m_mapStrategyInfo.find(player.m_PlayerDeckInfo.m_deckStrategy[deck]);
  return owned == player.m_mapStrategyInfo.end() ? cardbattle::StrategyInfo() : owned->second;
}

int CardBattleLayer::GetPlayerCurrentStrategyStartTurn() {
  return GetPlayerCurrentStrategyStartTurn(Model()->m_playerInfo.m_PlayerDeckInfo.m_currentDeck);
}

// Gives 0 for a deck index out of range.
int CardBattleLayer::GetPlayerCurrentStrategyStartTurn(int deck) {
  if (deck < 0 || deck >= cardbattle::PlayerDeckInfo::kDeckCount) return 0;
  return Model()->m_playerInfo.m_PlayerDeckInfo.m_strategyStartTurn[deck];
}

// ---- entering and leaving

void CardBattleLayer::onEnter() {
  CGScreenLayer::onEnter();
  if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->PlayBGM(kBattleMusic, true);
  // The layer can enter the stage again, so what the last battle left behind is reset here before
  // InitComponents builds the nodes.
  m_cardBattle.reset();
  // Starts paused: the engine is not stepped until the start effect has ended, however long the
  // server takes to reply.
  m_bPaused = true;
  m_bIgnoreEvents = m_bEnding = m_bWaitStrategy = false;
  // The auto setting is a stored preference that carries over from one battle to the next; it is
  // off when nothing was stored.
  m_bAuto = zivo::UserDefault::getInstance()->getBoolForKey("auto", false);
  m_turnTimer = 0;
  m_ownCardSprites.clear();
  m_enemyCardSprites.clear();
  m_cardSpriteMap.clear();
  m_effectTimer = 0;
  m_shownRound = 0;
  m_campaignBattleKey = 0;
  m_replayEndRequested = false;
  m_endEffectNode = nullptr;
  m_vsEffect = nullptr;
  m_rewards = CGGeneralRewardsReturn();
  InitComponents();
  schedule(&CardBattleLayer::exec);
  // Up to tutorial step 6 the skip button gets its false picture and is disabled. Later,
  // isCanGiveup picks the picture.
  if (Model()->m_playerInfo.m_baseInfo.m_tutorial > 6) {
    SetSkipImages(isCanGiveup());
  } else {
    SetSkipImages(false);
    if (m_skipButton) m_skipButton->setEnabled(false);
  }
}

void CardBattleLayer::onExit() {
  CGScreenLayer::onExit();
  if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->PlayBGM(kMenuMusic, true);
  GameEffectManager::Instance()->SetAboveEffectNode(nullptr);
  // Effects are cleared while the nodes they were started on still exist; the widgets and the root
  // node go further down.
  GameEffectManager::Instance()->Clear();
  CloseDetailPopups();
  RemoveTouchMask();
  // The global pointer has to be withdrawn before the delegate is destroyed, or a later engine
  // event would reach a deleted object.
  if (m_eventDelegate && GameCommon::pEvent == m_eventDelegate.get()) GameCommon::pEvent = nullptr;
  m_eventDelegate.reset();
  m_cardBattle.reset();
  m_ownCardSprites.clear();
  m_enemyCardSprites.clear();
  // The map's keys are cards of the battle that has just been destroyed, so the entries must go
  // with it.
  m_cardSpriteMap.clear();
  m_ownStrategySprite = m_enemyStrategySprite = nullptr;
  unscheduleAllSelectors();
  if (m_rootNode) {
    // The nodes made for this visit hang below the root, so the node pointers kept as members are
    // set to null here and in the lines that follow.
    m_rootNode->removeFromParentAndCleanup(true);
    m_rootNode = nullptr;
  }
  m_ownSandClockAnimation.reset();
  m_enemySandClockAnimation.reset();
  m_enterAnimation.reset();
  m_endAnimation.reset();
  m_strategyHaloAnimation.reset();
  m_endEffectNode = m_enterEffect = m_vsEffect = nullptr;
  Model()->m_currentBattleBackGround = 0;
  if (LoginScene* scene = Scene()) scene->checkPayedMoney();
}

// ---- starting

void CardBattleLayer::battleStart() {
  CGPlayerClientInfoManager* model = Model();
  switch (model->m_currentBattleMode) {
    case CGPlayerClientInfoManager::ECBM_NORMAL:
      SendStartRequest();
      break;
    case CGPlayerClientInfoManager::ECBM_DEMO:
    case CGPlayerClientInfoManager::ECBM_REPLAY:
      battleReplayStart();
      break;
    default:
      break;
  }
}

// Each battle type has its own request and reply handler, filled from the choice stored in the
// model. The two campaign types share one pair. The two player-against-player types name the
// opponent by index and send no deck.
void CardBattleLayer::SendStartRequest() {
  CGPlayerClientInfoManager* model = Model();
  const short deck = model->m_playerInfo.m_PlayerDeckInfo.m_currentDeck;
  WebClient* client = WebClient::GetInstance();
  // Starts as true so that an unknown battle type is just logged and does not count as a refused
  // request.
  bool sent = true;
  switch (model->m_currentBattleType) {
    case CGPlayerClientInfoManager::CBT_NORMAL: {
      PackageMessageBattleStart request;
      request.m_deckIndex = deck;
      request.m_battleInfoId = model->m_currentBattleInfoId;
      request.m_difficulty = model->m_currentBattleDifficulty;
      sent = client->send(&request, this, &CardBattleLayer::onWebBattleStart);
      break;
    }
    case CGPlayerClientInfoManager::CBT_CAMPAIGN:
    case CGPlayerClientInfoManager::CBT_WORKDAY_CAMPAIGN: {
      PackageMessageCampaignStart request;
      request.m_deckIndex = deck;
      request.m_campaignId = model->m_currentCampaignId;
      sent = client->send(&request, this, &CardBattleLayer::onWebCampaignStart);
      break;
    }
    case CGPlayerClientInfoManager::CBT_PVP: {
      PackageMessagePVPStart request;
      request.m_opponentIndex = model->m_currentPVPPlayerIndex;
      sent = client->send(&request, this, &CardBattleLayer::onWebPVPStart);
      break;
    }
    case CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP: {
      PackageMessageCompeteStart request;
      request.m_competeType = model->m_currentCompeteType;
      request.m_opponentIndex = model->m_currentPVPPlayerIndex;
      sent = client->send(&request, this, &CardBattleLayer::onWebCompeteStart);
      break;
    }
    case CGPlayerClientInfoManager::CBT_BOSS_EVENT: {
      PackageMessageBossStart request;
      request.m_bossId = model->m_currentBossId;
      sent = client->send(&request, this, &CardBattleLayer::onWebBossStart);
      break;
    }
    default:
      GameCommon::GameLog("battle: no start request for battle type %d", model->m_currentBattleType);
      break;
  }
  if (!sent) RequestRefused("start");
}

// Used when the client did not take the request, so no reply handler can be counted on to leave
// the screen. A reply with code 6 is made up to get the normal error display, then the scene goes
// to screen 4.
void CardBattleLayer::RequestRefused(const char* what) {
  GameCommon::GameLog("battle: the %s request was refused", what);
  PackageMessageReturn failure;
  failure.m_iReturnCode = 6;
  if (LoginScene* scene = Scene()) {
    scene->DefaultMessageError(&failure);
    scene->EnterLayer(LoginScene::kBattleScreen, 4, nullptr, false);
  }
}

// Sorts a failed start into three outcomes. Some codes of a normal battle return false and stay on
// the screen; codes with a text of their own open a box and return true; the rest go to screen 4
// and return false. Code 58, for example, opens E_LEVEL_ERROR for a campaign but leaves the screen
// for a normal battle.
bool CardBattleLayer::StartFailed(PackageMessageReturn* reply, int type) {
  const int code = reply->m_iReturnCode;
  const char* box = nullptr;
  switch (type) {
    case CGPlayerClientInfoManager::CBT_NORMAL:
      // These codes return before the screen change below, so the layer stays where it is.
      if (code == 1 || code == 2 || code == 43 || code == 3 || code == 5 || code == 82) return false;
      break;
    case CGPlayerClientInfoManager::CBT_CAMPAIGN:
    case CGPlayerClientInfoManager::CBT_WORKDAY_CAMPAIGN:
      if (code == 58) box = "E_LEVEL_ERROR";
      if (code == 67) box = "E_NOT_OPENED";
      break;
    case CGPlayerClientInfoManager::CBT_PVP:
      if (code == 58) box = "E_LEVEL_ERROR";
      break;
    case CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP:
      if (code == 84 || code == 86 || code == 87) box = "E_DAILY_RANK_CLOSE";
      break;
    case CGPlayerClientInfoManager::CBT_BOSS_EVENT:
      if (code == 84) box = "E_DAILY_RANK_CLOSE";
      break;
    default:
      break;
  }
  if (box) {
    ShowErrorBox(box);
    return true;
  }
  // Compares by the order of the enum, so the place where a battle type is declared decides
  // whether its failure is logged.
  if (type >= CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP) GameCommon::GameLog("BattleEndError");
  if (LoginScene* scene = Scene()) scene->EnterLayer(LoginScene::kBattleScreen, 4, nullptr, false);
  return false;
}

// Does not change the screen by itself; the answer to the box goes to onConfirmError.
void CardBattleLayer::ShowErrorBox(const char* key) {
  if (LoginScene* scene = Scene())
    scene->MessageBox(0, TextString::GetTextString(key), this, &CardBattleLayer::onConfirmError);
}

bool CardBattleLayer::onWebBattleStart(PackageMessageReturn* reply) {
  auto* start = dynamic_cast<PackageMessageReturnBattleStart*>(reply);
  if (!start) return false;
  if (start->m_iReturnCode != 0) return StartFailed(reply, CGPlayerClientInfoManager::CBT_NORMAL);
  // The reply is applied to the player before the battle is built, because BuildLiveBattle reads
  // name, HP, level and deck from the model.
  ApplyReply(*start, Model()->m_playerInfo);
  BuildLiveBattle(start->m_opponent, start->m_randInfo, &start->m_specialInfo, -1, -1, -1, false);
  return true;
}

bool CardBattleLayer::onWebCampaignStart(PackageMessageReturn* reply) {
  auto* start = dynamic_cast<PackageMessageReturnCampaignStart*>(reply);
  if (!start) return false;
  // The type comes from the model because this handler serves both campaign types.
  if (start->m_iReturnCode != 0) return StartFailed(reply, Model()->m_currentBattleType);
  ApplyReply(*start, Model()->m_playerInfo);
  // Kept for this visit; onEnter sets it back to 0.
  m_campaignBattleKey = start->m_battleKey;
  BuildLiveBattle(start->m_opponent, start->m_randInfo, nullptr, -1, -1, -1, false);
  return true;
}

bool CardBattleLayer::onWebPVPStart(PackageMessageReturn* reply) {
  auto* start = dynamic_cast<PackageMessageReturnPVPStart*>(reply);
  if (!start) return false;
  if (start->m_iReturnCode != 0) return StartFailed(reply, CGPlayerClientInfoManager::CBT_PVP);
  // Replaces the whole base info, so the battle below is built with the HP and level the server
  // sent.
  Model()->m_playerInfo.m_baseInfo = start->m_baseInfo;
  BuildLiveBattle(start->m_opponent, start->m_randInfo, nullptr, -1, -1, -1, false);
  return true;
}

bool CardBattleLayer::onWebCompeteStart(PackageMessageReturn* reply) {
  auto* start = dynamic_cast<PackageMessageReturnCompeteStart*>(reply);
  if (!start) return false;
  if (start->m_iReturnCode != 0) return StartFailed(reply, CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP);
  Model()->m_playerInfo.m_baseInfo = start->m_baseInfo;
  // Compete type 1 gives both sides the very high wall HP instead of their own.
  BuildLiveBattle(start->m_opponent, start->m_randInfo, nullptr, -1, -1, -1, start->m_competeType == 1);
  return true;
}

bool CardBattleLayer::onWebBossStart(PackageMessageReturn* reply) {
  auto* start = dynamic_cast<PackageMessageReturnBossStart*>(reply);
  if (!start) return false;
  if (start->m_iReturnCode != 0) return StartFailed(reply, CGPlayerClientInfoManager::CBT_BOSS_EVENT);
  Model()->m_playerInfo.m_baseInfo = start->m_baseInfo;
  // The boss keeps its damage between battles: its current HP is passed along with its maximum,
  // where other battle types pass -1 for index and both values.
  BuildLiveBattle(start->m_boss, start->m_randInfo, nullptr, start->m_bossIndex,
                  start->m_bossInfo.m_currentHp, start->m_bossInfo.m_maxHp, false);
  return true;
}

void CardBattleLayer::BuildLiveBattle(const CardBattlePlayerInfo& opponent,
                                      const cardbattle::CardBattleRandInfo& table,
                                      const cardbattle::CardBattleSpecialInfo* special, int bossIndex,
                                      int bossHp, int bossMaxHp, bool allWallsBig) {
  // A reply that comes after the screen was left has been applied to the player; there is nothing to build
  // on.
  if (!m_rootNode) {
    GameCommon::GameLog("battle: the start reply came after the screen was left");
    return;
  }
  CGPlayerClientInfoManager* model = Model();
  const int type = model->m_currentBattleType;
  const CGPlayerBaseInfo& base = model->m_playerInfo.m_baseInfo;
  // The old engine goes first, as it was handed the addresses of the two records that are
  // overwritten below.
  m_cardBattle.reset();
  std::vector<cardbattle::CardInfo> ownCards = GetPlayerCurrentDeckInfo();
  std::vector<cardbattle::CardInfo> enemyCards = opponent.m_vectorCardInfo;

  m_ownRecord = CardBattlePlayerInfo();
  m_ownRecord.m_roleName = base.m_roleName;
  m_ownRecord.m_headIcon = base.m_headIcon;
  m_ownRecord.m_playerHP = base.m_Hp;
  m_ownRecord.m_playerLevel = base.m_level;
  m_ownRecord.m_strategyInfo = GetPlayerCurrentStrategyInfo();
  m_ownRecord.m_StrategyStartTurn = GetPlayerCurrentStrategyStartTurn();
  m_enemyRecord = opponent;
  // Has to happen before InitPlayerInfos hands the records to the engine. Both sides get the same
  // value.
  if (allWallsBig) m_ownRecord.m_playerHP = m_enemyRecord.m_playerHP = kBigWallHp;

  m_cardBattle = std::make_unique<CardBattle>();
  const bool boss = type == CGPlayerClientInfoManager::CBT_BOSS_EVENT;
  if (boss) {
    m_cardBattle->InitPlayers(ownCards, enemyCards, bossIndex, bossHp, bossMaxHp);
    if (const CGBossEventInfo* event = model->GetCurrentBossEventInfo()) {
      CGBossShowInfo show;
      const CGBossShowInfoManager* shows = CGBossShowInfoManager::GetInstance();
      if (shows && shows->GetBossShowInfo(event->GetBossEventInfo().m_bossInfoId, show) &&
          show.m_limitTurn > 0)
        m_cardBattle->SetMaxTurn(2 * show.m_limitTurn);
    }
  } else {
    m_cardBattle->InitPlayers(ownCards, enemyCards, -1, -1, -1);
  }
  m_cardBattle->InitPlayerInfos(&m_ownRecord, &m_enemyRecord);
  // The server's random table and the special info are put in place before Start, so the engine
  // has them from its first step.
  m_cardBattle->m_randInfo = table;
  if (type == CGPlayerClientInfoManager::CBT_NORMAL && special)
    m_cardBattle->SetCardBattleSpecialInfo(*special);
  m_cardBattle->Start();

  const bool extraFirst = type == CGPlayerClientInfoManager::CBT_DAILY_RANK_PVP ||
                          type == CGPlayerClientInfoManager::CBT_BOSS_EVENT;
  // For these two types the opening steps run before any widget exists, so the widgets are then
  // made from the state after them. For the other types the widgets come first and are refreshed
  // by the second call below.
  if (extraFirst) processStartExtraCard();
  // The own record was built without cards. They are added now because a replay sets up both sides
  // from the cards in its records.
  m_ownRecord.m_vectorCardInfo = ownCards;
  cardbattle::CardBattleRandInfo savedTable = table;
  cardbattle::CardBattleReplayInfo replay;
  if (type == CGPlayerClientInfoManager::CBT_NORMAL && special) {
    replay.SaveReplayInfo(m_ownRecord, m_enemyRecord, savedTable, *special, kReplayFile);
  } else {
    replay.SaveReplayInfo(m_ownRecord, m_enemyRecord, savedTable, kReplayFile);
  }
  // battleReplayStart reads this copy, so the battle can be shown again without asking the server.
  model->m_currentReplayInfo = replay;

  CreateCardWidgets();
  setPlayerInfo(m_ownRecord, false, true);
  setPlayerInfo(m_enemyRecord, true, false);
  if (!extraFirst) processStartExtraCard();

  // A dialog puts off the start effect: the method returns here and onPauseStartCallBack goes on
  // from this point. An id below 1, or no running scene, leads straight to the effect.
  if (type == CGPlayerClientInfoManager::CBT_NORMAL && special && special->m_dialogId >= 1) {
    if (LoginScene* scene = Scene()) {
      m_bPaused = true;
      scene->ShowDialog(special->m_dialogId, this, &CardBattleLayer::onPauseStartCallBack);
      return;
    }
  }
  playBattleStartEffect();
}

// Follows the order of BuildLiveBattle with the stored records, table and special info in place of
// a server reply, and saves nothing. A demo also sets the shared battle speed to 2.
void CardBattleLayer::battleReplayStart() {
  CGPlayerClientInfoManager* model = Model();
  if (model->m_currentBattleMode == CGPlayerClientInfoManager::ECBM_DEMO) model->m_battleSpeed = 2;
  const cardbattle::CardBattleReplayInfo& replay = model->m_currentReplayInfo;
  m_cardBattle = std::make_unique<CardBattle>();
  m_cardBattle->InitPlayers(replay.m_player1.m_vectorCardInfo, replay.m_player2.m_vectorCardInfo, -1, -1, -1);
  m_ownRecord = replay.m_player1;
  m_enemyRecord = replay.m_player2;
  m_cardBattle->InitPlayerInfos(&m_ownRecord, &m_enemyRecord);
  m_cardBattle->m_randInfo = replay.m_randInfo;
  m_cardBattle->SetCardBattleSpecialInfo(replay.m_specialInfo);
  // Gives the engine the recorded turns on which the player used the strategy, since exec does not
  // ask for one during a replay.
  if (!replay.m_listTurnOfStrategyUsed.empty())
    m_cardBattle->m_player1->SetStrategyCommand(replay.m_listTurnOfStrategyUsed);
  m_cardBattle->Start();
  processStartExtraCard();
  CreateCardWidgets();
  setPlayerInfo(m_ownRecord, false, true);
  setPlayerInfo(m_enemyRecord, true, false);
  playBattleStartEffect();
}

void CardBattleLayer::processStartExtraCard() {
  if (!m_cardBattle) return;
  for (auto& [card, widget] : m_cardSpriteMap) widget->updateCardValues(true);
  // Runs the opening steps in one go, without pauses, until the engine says it has started or
  // ExecTurn returns true.
  while (!m_cardBattle->m_isStarted) {
    if (m_cardBattle->ExecTurn()) break;
  }
  for (auto& [card, widget] : m_cardSpriteMap) widget->updateCardValues(true);
  // Made after the loop, so events of the opening steps are not presented by this delegate; the
  // second refresh above shows their result instead.
  m_eventDelegate = std::make_unique<EventDelegate<CardBattleLayer>>(this, &CardBattleLayer::onGameEventMsg);
  GameCommon::pEvent = m_eventDelegate.get();
}

void CardBattleLayer::CreateCardWidgets() {
  for (CardBattlePlayer* side : {m_cardBattle->m_player1, m_cardBattle->m_player2}) {
    const bool own = side == m_cardBattle->m_player1;
    int index = 0;
    for (Card* card : side->m_allCards) {
      CardSprite* widget = InitCard(card);
      // Counted before the null check, so the number in the name is the card's place on its side
      // even if an earlier card got no widget. The third card of the own side is "card1.2".
      const int place = index++;
      if (!widget) continue;
      widget->setName("card" + std::string(own ? "1." : "2.") + std::to_string(place));
      (own ? m_ownCardSprites : m_enemyCardSprites).push_back(widget);
      m_cardSpriteMap[card] = widget;
    }
  }
}

// Starts the countdown that exec runs while the battle is paused. The touch mask stays until
// EndStartEffect removes it.
void CardBattleLayer::playBattleStartEffect() {
  m_bPaused = true;
  startVsEffect();
  m_effectTimer = kStartEffectSeconds;
  if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->PlaySE(kStartEffectSound, false);
  AddTouchMask();
}

// Fires EndStartEffect once, on the tick where the timer crosses zero: 0.01 left and a delta of
// 0.016 give -0.006, and later ticks return at the first line. A timer that onEnter set to 0 slips
// below zero without firing, so waiting for the server's reply does not start the battle.
void CardBattleLayer::execStartEndEffect(float delta) {
  if (m_effectTimer < 0) return;
  const bool wasRunning = m_effectTimer > 0;
  m_effectTimer -= delta;
  if (wasRunning && m_effectTimer <= 0 && !m_bEnding) EndStartEffect();
}

// Lifts the pause and shows the buttons that suit the battle mode.
void CardBattleLayer::EndStartEffect() {
  RemoveTouchMask();
  m_bPaused = false;
  ShowRoundNumber();
  if (m_roundCaption) m_roundCaption->setVisible(true);
  auto show = [](zivo::Node* node, bool visible) {
    if (node) node->setVisible(visible);
  };
  switch (Model()->m_currentBattleMode) {
    case CGPlayerClientInfoManager::ECBM_NORMAL:
      show(m_skipButton, true);
      show(m_speedButton, true);
      // In a live battle the skip button is shown with auto play; without it the auto button takes
      // its place.
      if (!m_bAuto) {
        show(m_skipButton, false);
        show(m_autoButton, true);
      }
      if (Model()->m_playerInfo.m_baseInfo.m_tutorial <= 2) {
        if (LoginScene* scene = Scene()) {
          scene->ShowTutorialBattleIntro();
          scene->SetTutorialLayerCallback(this, &CardBattleLayer::onPauseCallBack);
          // Pauses again after the pause was lifted above, until the tutorial layer calls
          // onPauseCallBack.
          m_bPaused = true;
        }
      }
      break;
    case CGPlayerClientInfoManager::ECBM_REPLAY:
      show(m_skipButton, true);
      show(m_speedButton, true);
      break;
    case CGPlayerClientInfoManager::ECBM_NO_START:
      show(m_skipButton, false);
      show(m_speedButton, true);
      show(m_autoButton, true);
      break;
    default:
      break;
  }
}

// ---- stepping

void CardBattleLayer::exec(float delta) {
  // The checks below run in a fixed order, and each one that holds ends the tick: pause, strategy
  // choice, running effects, turn timer, end of battle. The engine moves by at most one step per
  // tick.
  if (m_bPaused || m_bEnding) {
    execStartEndEffect(delta);
    return;
  }
  if (m_bWaitStrategy) return;
  GameEffectManager* effects = GameEffectManager::Instance();
  // The turn timer stands still while effects play, so the pause after a step is added to the
  // length of its effects.
  if (effects->IsWaiting()) {
    effects->exec(delta);
    return;
  }
  if (m_turnTimer > 0) m_turnTimer -= delta;
  if (!m_cardBattle || m_turnTimer > 0) return;
  // Tested after the effects and the timer, so the last blow is seen in full before the battle
  // ends.
  if (m_cardBattle->m_isOver) {
    battleEnd();
    return;
  }
  m_cardBattle->ExecTurn();
  updatePlayerStates();
  const int phase = m_cardBattle->m_phase;
  // The strategy and battle phases use a fixed pause that ignores the battle speed, and they
  // return before cards are moved or a strategy is asked for.
  if (phase == CardBattle::E_PHASE_STRATEGY || phase == CardBattle::E_PHASE_BATTLE) {
    m_turnTimer = kFightStepPause;
    return;
  }
  const int speed = Model()->m_battleSpeed;
  // Speed 2 halves the pause. A speed of 0 or less counts as 1, which avoids a division by zero.
  m_turnTimer = kStepPause / static_cast<float>(speed > 0 ? speed : 1);
  if (phase == CardBattle::E_PHASE_DRAW) {
    // Added after the division, so this part of the draw pause is the same at any speed.
    m_turnTimer += kDrawExtraPause;
    if (CardBattlePlayer* side = m_cardBattle->m_attacker) {
      for (Card* card : side->m_hand) {
        if (CardSprite* widget = FindCardSprite(card)) widget->startSandClockAnimation();
      }
    }
  } else {
    updatePosition();
    updateTombCrossSprite();
  }
  const int mode = Model()->m_currentBattleMode;
  if (mode == CGPlayerClientInfoManager::ECBM_DEMO || mode == CGPlayerClientInfoManager::ECBM_REPLAY) return;
  // Looks one phase ahead: the player is asked before the step that runs the strategy phase, and
  // m_bWaitStrategy holds exec until then. Auto play and the opponent's turns go on without a
  // question.
  if (m_cardBattle->m_nextPhase == CardBattle::E_PHASE_STRATEGY &&
      m_cardBattle->m_attacker == m_cardBattle->m_player1 && !m_bAuto) {
    m_bWaitStrategy = true;
    showStrategyDialog();
  }
}

// ---- events

CardBattlePlayer* CardBattleLayer::ActingSide() const {
  if (!m_cardBattle) return nullptr;
  // Any attacker other than the first player, a null one included, counts as the second side.
  return m_cardBattle->m_attacker == m_cardBattle->m_player1 ? m_cardBattle->m_player1
                                                             : m_cardBattle->m_player2;
}

bool CardBattleLayer::ActingIsOwn() const {
  return m_cardBattle && m_cardBattle->m_attacker == m_cardBattle->m_player1;
}

void CardBattleLayer::onGameEventMsg(cardbattle::GameEvent* event) {
  if (m_bIgnoreEvents || !event) return;
  // Types outside 0 to 599 are ignored, and so are events that are not effects.
  if (event->m_type < 0 || event->m_type > 599) return;
  auto* effect = dynamic_cast<cardbattle::GameEventEffect*>(event);
  if (!effect) return;
  // The text is built only when someone listens. Two targets and a value of 50 give "E 3 <source>
  // [<first> <second>] v=50" for type 3.
  if (Listener()) {
    std::string line = "E " + std::to_string(effect->m_type) + " " +
                       cardbattle::BattleTrace::CardName(effect->m_source) + " [";
    bool first = true;
    for (Card* target : effect->m_targets) {
      if (!first) line += " ";
      line += cardbattle::BattleTrace::CardName(target);
      first = false;
    }
    line += "] v=" + std::to_string(effect->m_value);
    Listener()(line);
  }
  std::vector<CardSprite*> targets;
  for (Card* target : effect->m_targets) {
    // Empty target entries are dropped here, although the listener's line above still lists them.
    if (target) targets.push_back(FindCardSprite(target));
  }
  PresentEvent(effect->m_type, effect->m_source, targets, effect->m_value);
}

// Chooses where an event is shown. Some types belong to a wall, a panel or a strategy node and not
// to cards, so they are handled first; whatever is left goes from the caster's widget to the
// target widgets.
void CardBattleLayer::PresentEvent(int type, Card* source, const std::vector<CardSprite*>& targets,
                                   int value) {
  GameEffectManager* effects = GameEffectManager::Instance();
  CardSprite* caster = FindCardSprite(source);
  const bool own = ActingIsOwn();
  switch (type) {
    case 0:
    case 1:
    case 9:
      // The target is the wall of the side that is not acting; the event's own card targets are
      // not used.
      effects->PlayEffect(caster, std::vector<zivo::Node*>{own ? m_enemyWallNode : m_ownWallNode}, type, -1);
      return;
    case 2:
      // Type 2 is played as effect 26 on a player panel, so event type and effect number differ
      // here.
      effects->PlayEffect(caster, std::vector<zivo::Node*>{static_cast<zivo::Node*>(Panel(own))}, 26, -1);
      return;
    case 4:
    case 7:
    case 8: {
      zivo::Node* node = own ? m_ownStrategyNode : m_enemyStrategyNode;
      // Removes the picture of an earlier strategy, which has faded out but is still a child of
      // this node.
      if (node) node->removeAllChildren();
      effects->PlayEffect(nullptr, std::vector<zivo::Node*>{node}, type, -1);
      const CardBattlePlayerInfo& record = own ? m_ownRecord : m_enemyRecord;
      const int strategyId = record.m_strategyInfo.m_StrategyID;
      if (node && strategyId > 0) {
        if (zivo::Sprite* picture =
                zivo::Sprite::create("strategy/XL/" + std::to_string(strategyId) + ".png")) {
          picture->setOpacity(0);
          node->addChild(picture, 3);
          // The picture starts fully transparent, waits 0.6 seconds, fades in over 0.1, stays for
          // 1.3 and is gone after about 2 seconds in total.
          picture->runAction(
              zivo::Sequence::create({zivo::DelayTime::create(0.6f), zivo::FadeIn::create(0.1f),
                                      zivo::DelayTime::create(1.3f), zivo::FadeOut::create(0.01f)}));
        }
      }
      if (zivo::Node* halo = own ? m_ownHaloNode : m_enemyHaloNode) {
        // The old glow is removed first so that repeated events do not stack several. The new one
        // stays until a type 5 event clears the node.
        halo->removeAllChildren();
        if (zivo::Sprite* glow =
                GameEffect::createAnimationEffectByPlist("BingFaActive", 16, 0.05f, true, false)) {
          glow->setScale(1.0f);
          halo->addChild(glow);
        }
      }
      if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->PlaySE(kStrategySound, false);
      return;
    }
    case 5:
      if (zivo::Node* halo = own ? m_ownHaloNode : m_enemyHaloNode) halo->removeAllChildren();
      return;
    case 6: {
      const CardBattlePlayerInfo& record = own ? m_ownRecord : m_enemyRecord;
      auto& animation = own ? m_ownSandClockAnimation : m_enemySandClockAnimation;
      // The sand clock runs only for a side that has a strategy.
      if (record.m_strategyInfo.m_StrategyID > 0 && animation) animation->runAutoPlaySequence();
      return;
    }
    case 14:
      if (caster) {
        // The card is moved and its values refreshed before the effect starts. The effect then
        // gets no caster, just the targets.
        cardMove(caster, source ? source->m_state : -1);
        caster->updateCardValues(true);
      }
      effects->PlayEffect(nullptr, targets, 14, -1);
      return;
    default:
      break;
  }
  // Types 500 to 599 play on the acting side's effect node and pass the value on; cards are not
  // involved.
  if (type >= 500) {
    effects->PlayEffect(nullptr, std::vector<zivo::Node*>{own ? m_ownEffectNode : m_enemyEffectNode}, type,
                        value);
    return;
  }
  effects->PlayEffect(caster, targets, type, value);
}

// ---- pauses

bool CardBattleLayer::onPauseCallBack(void*) {
  m_bPaused = false;
  return true;
}

// Goes on with the start that BuildLiveBattle put off for the dialog. The battle stays paused,
// because the start effect still has to run.
bool CardBattleLayer::onPauseStartCallBack(void*) {
  playBattleStartEffect();
  m_bPaused = true;
  return true;
}

bool CardBattleLayer::onCardDetailCallBack(void*) {
  // Taken off the stage before the pointer is reset. The pause ends here, so exec steps the battle
  // again from the next tick.
  if (m_cardDetailLayer) m_cardDetailLayer->removeFromParent();
  m_cardDetailLayer.reset();
  m_bPaused = false;
  return true;
}

bool CardBattleLayer::onStrategyDetailCallBack(void*) {
  if (m_strategyDetailLayer) m_strategyDetailLayer->removeFromParent();
  m_strategyDetailLayer.reset();
  m_bPaused = false;
  return true;
}

void CardBattleLayer::AddTouchMask() {
  // Allows one mask at a time, so a second call does not cover the first mask and lose its
  // pointer. Without a root node there is nothing to attach it to.
  if (m_touchMask || !m_rootNode) return;
  m_touchMask = CardBattleLayerTouchMask::create();
  if (!m_touchMask) return;
  m_touchMask->setName("touchMask");
  m_rootNode->addChild(m_touchMask);
}

void CardBattleLayer::RemoveTouchMask() {
  // May be called when no mask is shown, as onExit does when the start effect is already over.
  if (!m_touchMask) return;
  m_touchMask->removeFromParent();
  m_touchMask = nullptr;
}
