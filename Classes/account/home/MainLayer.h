#pragma once

#include <vector>

#include "cardbattle/records/CardInfo.h"
#include "common/CGDateTime.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class LabelTTF;
class Node;
class ScrollView;
class Sprite;
}  // namespace zivo
class CardSprite;
class CGControlButton;
class CGLoginRewardLayer;
class CGNumberBadge;

// The home screen (4), inside the hub frame: a carousel of the player's 15 strongest cards that turns by
// itself, six feature buttons (three of them open from a level of "CommonConfig.xml", like the event
// button), the event banner of the running weekly event with its countdown and weekday, a strip of activity
// banners scrolling upwards with a live status line each, badges of claimable rewards and exchangeable
// strategies, and on the first visit after login the login-reward pop-up.
//
// Node names for tests: "bagButton", "enhanceButton", "strategyButton", "guideButton", "dailyRankButton",
// "rewardButton", "eventButton", "activityButton", "activityStrip", "carousel", "rewardBadge",
// "strategyBadge", "eventBanner", "eventCountdown", "weekdayBadge", "activityBanner<i>", "activityStatus<i>",
// "activityMultiplier<i>", "card<i>" (i from 0, strongest first), "loginReward", "cardDetail".
class MainLayer : public CGScreenLayer {
 public:
  static constexpr int kScreenId = 4;
  static constexpr int kMaxCards = 15;
  static constexpr float kTick = 0.01f;
  static constexpr float kIdleSeconds = 3;
  static constexpr float kPauseSeconds = 3;
  static constexpr float kCardY = 180;
  static constexpr float kCardWidth = 176;
  static constexpr float kBannerHeight = 152;
  static constexpr int kCardDetailZOrder = 30;
  static constexpr const char* kFontName = "Thonburi";

  static MainLayer* create();
  ~MainLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void onClickShengJi(zivo::Ref* sender, unsigned event);
  void onClickHeCheng(zivo::Ref* sender, unsigned event);
  void onClickBinFa(zivo::Ref* sender, unsigned event);
  void onClickJiaoYi(zivo::Ref* sender, unsigned event);
  void onClickJingJi(zivo::Ref* sender, unsigned event);
  void onClickJiangLi(zivo::Ref* sender, unsigned event);
  void onClickEvent(zivo::Ref* sender, unsigned event);
  void onClickActivity(zivo::Ref* sender, unsigned event);
  void onCardClicked(zivo::Ref* sender, unsigned event);
  bool onCardDetailCallBack(void* argument);
  bool onRewardLoginLayerClose(void* argument);

  void exec(float delta);
  void execActivityMove(float delta);
  void execActivityTime(float delta);
  void execEvent(float delta);

  void InitCard();
  void UpdateCard();
  void InitJiangli();
  void RefreshCanExchangeNumber();
  void InitEvent();
  void ClearEvent();
  void InitActivity();
  void ClearActivity();
  void CheckRewardLoginAndBillboard();
  void CheckClearCache();

  static bool CardGreater(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b);

  const std::vector<cardbattle::CardInfo>& GetShownCards() const { return m_cards; }
  zivo::ScrollView* GetCarousel() const { return m_carousel; }
  float GetCycleWidth() const { return static_cast<float>(m_cycleWidth); }
  float GetCardScale() const { return m_cardScale; }
  float GetIdleTime() const { return m_idleTime; }
  float GetPauseTime() const { return m_pauseTime; }
  int GetActivityScroll() const { return m_activityScroll; }
  float GetActivityPause() const { return m_activityPause; }
  bool IsEventWorkday() const { return m_eventIsWorkday; }
  CardSprite* GetCardSprite(int index) const;
  CGLoginRewardLayer* GetLoginRewardLayer() const { return m_loginReward; }

 private:
  MainLayer() = default;
  CGControlButton* AddButton(const char* base, float x, float y,
                             void (MainLayer::*handler)(zivo::Ref*, unsigned), const char* name);
  // True from `openLevel` on; below it the level box is shown.
  bool IsOpen(int openLevel);
  void EnterFromLevel(int screen, int openLevel);
  void CheckCreateCard(int index);
  void RemoveCards();
  void RemoveLoginReward();
  void RemoveCardDetail();
  void RemoveActivityLabels();

  // Carousel.
  std::vector<cardbattle::CardInfo> m_cards;
  std::vector<CardSprite*> m_cardSprites;
  int m_cycleWidth = 0;
  float m_cardScale = 0;
  float m_idleTime = 0;
  float m_pauseTime = 0;
  zivo::ScrollView* m_carousel = nullptr;

  // Feature buttons and their badges.
  CGControlButton* m_bagButton = nullptr;
  CGControlButton* m_enhanceButton = nullptr;
  CGControlButton* m_strategyButton = nullptr;
  CGControlButton* m_rewardButton = nullptr;
  CGNumberBadge* m_rewardBadge = nullptr;
  CGNumberBadge* m_strategyBadge = nullptr;

  // Event.
  CGControlButton* m_eventButton = nullptr;
  zivo::Sprite* m_eventBanner = nullptr;
  zivo::LabelTTF* m_eventCountdown = nullptr;
  zivo::Sprite* m_weekdayBadge = nullptr;
  CGDateTime m_eventEnd;
  bool m_eventIsWorkday = true;
  bool m_eventScheduled = false;

  // Activities.
  CGControlButton* m_activityButton = nullptr;
  zivo::ScrollView* m_activityStrip = nullptr;
  std::vector<zivo::Sprite*> m_activityBanners;
  std::vector<int> m_bannerActivities;  // the activity index of each banner
  std::vector<zivo::Node*> m_activityLabels;
  int m_activityScroll = 0;
  float m_activityPause = 3;

  CGLoginRewardLayer* m_loginReward = nullptr;
  zivo::Layer* m_cardDetail = nullptr;
};
