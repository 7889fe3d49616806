#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/EventDelegate.h"
#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "core/app/Zivo2dPtr.h"
#include "core/record/CGPlayerInfo.h"
#include "core/reward/CGGeneralRewardsReturn.h"
#include "engine/base/Vec2.h"
#include "ui/screen/CGScreenLayer.h"

namespace cardbattle {
class Card;
class CardBattle;
class CardBattlePlayer;
class GameEvent;
}  // namespace cardbattle
namespace zivo {
class LabelAtlas;
class LabelBMFont;
class LayoutAnimationManager;
class Node;
class Sprite;
}  // namespace zivo
class CardBattleLayerTouchMask;
class CardBattlePlayerInfoPanel;
class CardSprite;
class CGControlButton;
class PackageMessage;
class PackageMessageReturn;
class StrategySprite;

// Screen 2: plays one battle from beginning to end. It reads which battle from the player model, asks the
// server to start it by battle type (or rebuilds the stored battle of a demo or a replay), builds the rules
// engine's battle, saves it as "LastReplay.xml", steps it on a turn timer while the effect player is idle,
// hands every engine event to the effect player, pauses for the player's strategy decision, reports the
// result with the end request of the type, shows the result pop-ups and enters the next screen by type.
//
// Node names for tests: "speedButton", "skipButton", "autoButton", "roundLabel", "strategyDialog",
// "castButton", "nextButton", "ownPanel", "enemyPanel", "ownStrategy", "enemyStrategy", "touchMask",
// "endEffect"; card widgets are "card1.<index>" and "card2.<index>" (side, index among the side's cards).
class CardBattleLayer : public CGScreenLayer {
 public:
  static constexpr float kStartEffectSeconds = 1.2f;
  static constexpr float kEndEffectSeconds = 2.0f;
  static constexpr float kStepPause = 0.25f;
  static constexpr float kFightStepPause = 0.05f;
  static constexpr float kDrawExtraPause = 0.25f;
  static constexpr float kDialogSlideSeconds = 0.5f;
  static constexpr int kEndEffectZOrder = 50;
  static constexpr int kDetailZOrder = 100;
  static constexpr int kNoStrategyTurn = 99999;
  static constexpr const char* kReplayFile = "LastReplay.xml";

  // What the screen handed to the effect player for one engine event, in the form of the battle trace's
  // event lines ("E <code> <source> [<targets>] v=<value>").
  using EffectListener = std::function<void(const std::string& line)>;
  static void SetEffectListener(EffectListener listener);

  static CardBattleLayer* create();
  ~CardBattleLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void exec(float delta);
  void battleStart();

  // Start and end replies.
  bool onWebBattleStart(PackageMessageReturn* reply);
  bool onWebCampaignStart(PackageMessageReturn* reply);
  bool onWebPVPStart(PackageMessageReturn* reply);
  bool onWebCompeteStart(PackageMessageReturn* reply);
  bool onWebBossStart(PackageMessageReturn* reply);
  bool onWebBattleEnd(PackageMessageReturn* reply);
  bool onWebCampaignEnd(PackageMessageReturn* reply);
  bool onWebPVPEnd(PackageMessageReturn* reply);
  bool onWebCompeteEnd(PackageMessageReturn* reply);
  bool onWebBossEnd(PackageMessageReturn* reply);

  void onGameEventMsg(cardbattle::GameEvent* event);

  // The end (CardBattleLayerEnd.cpp).
  void battleEnd();
  void battleEndFinish();
  void playBattleEndEffect(bool won);
  void startRewardMessage(float delta);
  void battleReplayEnd(float delta);
  void battleSkip();
  void battleGiveup();
  bool isCanGiveup() const;

  // Callbacks.
  bool battleGiveupConfirm(void* answer);
  bool onConfirmError(void* answer);
  bool onRewardMessageCallBack(void* answer);
  bool enterMain(void* answer);
  bool onPauseCallBack(void* answer);
  bool onPauseStartCallBack(void* answer);
  bool onCardDetailCallBack(void* answer);
  bool onStrategyDetailCallBack(void* answer);

  // The player's lineup: `deck` 0..3 (another index gives nothing), without argument the current one.
  static std::vector<cardbattle::CardInfo> GetPlayerCurrentDeckInfo();
  static std::vector<cardbattle::CardInfo> GetPlayerCurrentDeckInfo(int deck);
  static cardbattle::StrategyInfo GetPlayerCurrentStrategyInfo();
  static cardbattle::StrategyInfo GetPlayerCurrentStrategyInfo(int deck);
  static int GetPlayerCurrentStrategyStartTurn();
  static int GetPlayerCurrentStrategyStartTurn(int deck);

  // Layout, HUD and inputs (CardBattleLayerHud.cpp).
  void InitComponents();
  CardSprite* InitCard(cardbattle::Card* card);
  void setPlayerInfo(const cardbattle::CardBattlePlayerInfo& record, bool enemy, bool self);
  void setPlayerStrategyInfo(const cardbattle::CardBattlePlayerInfo& record, bool enemy);
  void updatePlayerStates();
  void updatePosition();
  void cardMove(CardSprite* widget, int state);
  void updateCardZOrder(CardSprite* widget, int state);
  void updateTombCrossSprite();
  void showStrategyDialog();
  CardSprite* FindCardSprite(cardbattle::Card* card) const;
  std::vector<CardSprite*> FindCardSprites(const std::list<cardbattle::Card*>& cards) const;
  void onBtnSpeed(zivo::Ref* sender, unsigned event);
  void onBtnSkip(zivo::Ref* sender, unsigned event);
  void onBtnAuto(zivo::Ref* sender, unsigned event);
  void onBtnStrategyOK(zivo::Ref* sender, unsigned event);
  void onBtnStrategyCancel(zivo::Ref* sender, unsigned event);
  void onCardClicked(zivo::Ref* sender, unsigned event);
  void onStrategyClicked(zivo::Ref* sender, unsigned event);
  void strategyDialogHaloCallBack();
  void endStrategySandClockEffectDown();
  void endStrategySandClockEffectUp();

  // State, for tests and the host.
  cardbattle::CardBattle* GetBattle() const { return m_cardBattle.get(); }
  bool IsPaused() const { return m_bPaused; }
  bool IsEnding() const { return m_bEnding; }
  bool IsWaitStrategy() const { return m_bWaitStrategy; }
  bool IsAuto() const { return m_bAuto; }
  bool IsIgnoreEvents() const { return m_bIgnoreEvents; }
  float GetTurnTimer() const { return m_turnTimer; }
  int GetShownRound() const { return m_shownRound; }
  const CGGeneralRewardsReturn& GetRewards() const { return m_rewards; }
  CardBattlePlayerInfoPanel* GetPanel(bool enemy) const { return enemy ? m_enemyPanel : m_ownPanel; }
  const std::vector<CardSprite*>& GetCardSprites(bool enemy) const {
    return enemy ? m_enemyCardSprites : m_ownCardSprites;
  }
  zivo::Node* GetRootNode() const { return m_rootNode; }

  // Fixed places of the board (design points).
  static zivo::Vec2 HandSlot(bool own, int index);
  static zivo::Vec2 FieldPosition(bool own, int position);
  static zivo::Vec2 TombPosition(bool own);
  static zivo::Vec2 DeckPosition(bool own);

 protected:
  CardBattleLayer() = default;

 private:
  // Starting.
  void SendStartRequest();
  void BuildLiveBattle(const cardbattle::CardBattlePlayerInfo& opponent,
                       const cardbattle::CardBattleRandInfo& table,
                       const cardbattle::CardBattleSpecialInfo* special, int bossIndex, int bossHp,
                       int bossMaxHp, bool allWallsBig);
  void battleReplayStart();
  void processStartExtraCard();
  void CreateCardWidgets();
  void playBattleStartEffect();
  void execStartEndEffect(float delta);
  void EndStartEffect();
  // A start or end request that the request client refused: the default error display, then screen 4.
  void RequestRefused(const char* what);
  bool StartFailed(PackageMessageReturn* reply, int type);
  // The effect request of one event.
  void PresentEvent(int type, cardbattle::Card* source, const std::vector<CardSprite*>& targets, int value);
  cardbattle::CardBattlePlayer* ActingSide() const;
  bool ActingIsOwn() const;

  // The end.
  bool SendEndRequest(short result);
  short EndResult() const;
  void SaveEndReplay();
  bool EndFailed(PackageMessageReturn* reply, int type);
  void ApplyEndReply(PackageMessageReturn* reply);
  void ShowEndCaption(bool playerDied);
  void RemoveEndEffect();
  void AddTouchMask();
  void RemoveTouchMask();
  void ShowErrorBox(const char* key);

  // Layout pieces.
  void InitComponentsBG();
  void InitStrategySandClock();
  void InitButtons();
  void InitStrategyDialog();
  void startEnterEffect();
  void battleStartLater(float delta);
  void startVsEffect();
  CGControlButton* AddButton(const char* images, const zivo::Vec2& place, const char* name,
                             void (CardBattleLayer::*handler)(zivo::Ref*, unsigned), zivo::Node* parent);
  void SetSpeedImages();
  void SetSkipImages(bool giveUp);
  void ShowRoundNumber();
  void HideStrategyDialog();
  void CloseDetailPopups();
  zivo::Node* PlainNode(const zivo::Vec2& position, int zOrder, const char* name = nullptr);
  CardBattlePlayerInfoPanel* Panel(bool own) const { return own ? m_ownPanel : m_enemyPanel; }

  std::unique_ptr<cardbattle::CardBattle> m_cardBattle;
  std::unique_ptr<EventDelegate<CardBattleLayer>> m_eventDelegate;
  std::vector<CardSprite*> m_ownCardSprites;
  std::vector<CardSprite*> m_enemyCardSprites;
  std::map<cardbattle::Card*, CardSprite*> m_cardSpriteMap;
  cardbattle::CardBattlePlayerInfo m_ownRecord;
  cardbattle::CardBattlePlayerInfo m_enemyRecord;
  bool m_bPaused = false;
  bool m_bIgnoreEvents = false;
  bool m_bEnding = false;
  bool m_bWaitStrategy = false;
  bool m_bAuto = false;
  float m_turnTimer = 0;
  float m_effectTimer = 0;
  int m_shownRound = 0;
  int m_campaignBattleKey = 0;
  CGPlayerInfo m_oldPlayerInfo;
  CGGeneralRewardsReturn m_rewards;
  bool m_replayEndRequested = false;

  zivo::Node* m_rootNode = nullptr;
  zivo::Node* m_backgroundNode = nullptr;
  zivo::Node* m_enterEffect = nullptr;
  zivo::Node* m_vsEffect = nullptr;
  zivo::Node* m_endEffectNode = nullptr;
  zivo::Node* m_ownSandClock = nullptr;
  zivo::Node* m_enemySandClock = nullptr;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_ownSandClockAnimation;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_enemySandClockAnimation;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_enterAnimation;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_endAnimation;
  zivo::LabelAtlas* m_ownCdLabel = nullptr;
  zivo::LabelAtlas* m_enemyCdLabel = nullptr;
  zivo::Node* m_ownStrategyNode = nullptr;
  zivo::Node* m_enemyStrategyNode = nullptr;
  zivo::Node* m_ownHaloNode = nullptr;
  zivo::Node* m_enemyHaloNode = nullptr;
  zivo::Node* m_ownEffectNode = nullptr;
  zivo::Node* m_enemyEffectNode = nullptr;
  zivo::Node* m_effectLayerNode = nullptr;
  CardBattlePlayerInfoPanel* m_ownPanel = nullptr;
  CardBattlePlayerInfoPanel* m_enemyPanel = nullptr;
  zivo::Node* m_ownWallNode = nullptr;
  zivo::Node* m_enemyWallNode = nullptr;
  CGControlButton* m_speedButton = nullptr;
  CGControlButton* m_skipButton = nullptr;
  CGControlButton* m_autoButton = nullptr;
  zivo::LabelBMFont* m_roundLabel = nullptr;
  zivo::Sprite* m_roundCaption = nullptr;
  zivo::Sprite* m_ownTombCross = nullptr;
  zivo::Sprite* m_enemyTombCross = nullptr;
  zivo::Sprite* m_strategyDialog = nullptr;
  CGControlButton* m_castButton = nullptr;
  CGControlButton* m_nextButton = nullptr;
  zivo::Node* m_strategyHalo = nullptr;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_strategyHaloAnimation;
  StrategySprite* m_ownStrategySprite = nullptr;
  StrategySprite* m_enemyStrategySprite = nullptr;
  Zivo2dPtr<zivo::Node> m_cardDetailLayer;
  Zivo2dPtr<zivo::Node> m_strategyDetailLayer;
  CardBattleLayerTouchMask* m_touchMask = nullptr;
};
