#pragma once

#include <string>

#include "account/hub/CGNoticeQueue.h"
#include "core/app/Zivo2dPtr.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Layer.h"
#include "ui/scene/CGHubFrame.h"

namespace zivo {
class LabelAtlas;
class Node;
class ScrollView;
class Sprite;
}  // namespace zivo
class CGControlButton;
class CGNumberBadge;
class CLabelRichText;

// The hub frame around every hub screen: the background, the top bar (head icon, VIP, level, experience,
// name, balances, AP and PP with their recovery buttons, the mail button with its unread badge, the recharge
// button), the bottom bar of five buttons and the notice ticker of server notices and tips. Two ticks drive
// it while it is on the stage: every 0.01 s the ticker scrolls and the shown AP and PP roll one step towards
// the player's values; every second AP and PP regenerate, the notice poll counts and the limited-sale tag on
// the shop button follows the shop.
//
// Node names for tests: "background", "homeButton", "lineupButton", "campaignButton", "shopButton",
// "menuButton", "mailButton", "mailBadge", "payButton" (also the invisible button over the animated one),
// "payAnimation", "apButton", "ppButton", "headIcon", "vip", "levelLabel", "expBar", "expLabel",
// "expRequirement", "expMax", "roleName", "goldLabel", "moneyLabel", "ticketLabel", "apBar", "apLabel",
// "maxAPLabel", "ppBar", "ppLabel", "maxPPLabel", "lineupBadge", "campaignBadge", "saleBadge", "tipStrip",
// "tipLabel"; every badge's number is "badgeNumber".
class MainBGLayer : public zivo::Layer, public CGHubFrame {
 public:
  static constexpr float kTickInterval = 0.01f;
  static constexpr float kSecondInterval = 1;
  static constexpr float kNoticePollSeconds = 120.1f;
  static constexpr int kTipStartX = 596;
  static constexpr float kTipY = 4;
  static constexpr float kAPBarWidth = 127;
  static constexpr float kPPBarWidth = 97;
  static constexpr float kExpBarWidth = 296;
  static constexpr float kBarHeight = 24;
  static constexpr int kAPRecovered = 50;
  static constexpr int kPPRecovered = 6;
  static constexpr int kCardDetailZOrder = 10;
  static constexpr const char* kPayLayout = "ccbPic/ccbPic/eft_icn_rcg.ccbi";
  static constexpr const char* kFontName = "Thonburi";

  static MainBGLayer* create();
  ~MainBGLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // CGHubFrame.
  void UpdatePlayerInfo() override;
  void onSetPackage() override;
  void ShowNormalBG() override;
  void ShowMainBG() override;
  void ShowCampaignBG() override;
  void ShowWorkdayBG() override;
  void ShowWeekendBG() override;
  void UpdateBuzhenNum() override;
  void UpdateZhengzhanNum() override;
  void onWebNoticeReturn(PackageMessageReturn* reply) override;

  void UpdateAPBar();
  void UpdatePPBar();
  void UpdateNoticeRequest();
  void CheckNotice();
  void UpdateTips();
  void SetTip(const std::string& text);

  void exec(float delta);
  void execAP(float delta);

  void onClickShouYe(zivo::Ref* sender, unsigned event);
  void onClickBuZhen(zivo::Ref* sender, unsigned event);
  void onClickZhengZhan(zivo::Ref* sender, unsigned event);
  void onClickShangCheng(zivo::Ref* sender, unsigned event);
  void onClickCaiDan(zivo::Ref* sender, unsigned event);
  void onClickYouJian(zivo::Ref* sender, unsigned event);
  void onClickPay(zivo::Ref* sender, unsigned event);
  void onHeadIconClicked(zivo::Ref* sender, unsigned event);
  void onClickRecoverAP(zivo::Ref* sender, unsigned event);
  void onClickRecoverPP(zivo::Ref* sender, unsigned event);
  bool onClickTips(void* linkText);
  bool onCardDetailCallBack(void* argument);
  void EndPayAnimation();

  int GetShownAP() const { return m_shownAP; }
  int GetShownPP() const { return m_shownPP; }
  float GetTipX() const { return m_tipX; }
  int GetTipStartX() const { return m_tipStartX; }
  int GetTipEndX() const { return m_tipEndX; }
  float GetNoticePollCounter() const { return m_noticePollCounter; }
  bool IsNoticePollArmed() const { return m_noticePollArmed; }
  const CGNoticeQueue& GetNotices() const { return m_notices; }
  CLabelRichText* GetTipLabel() const { return m_tipLabel; }
  zivo::Sprite* GetBackground() const { return m_background; }
  zivo::Layer* GetCardDetail() const { return m_cardDetail; }

 private:
  MainBGLayer() = default;
  CGControlButton* AddButton(const std::string& base, float anchorY, float x, float y,
                             void (MainBGLayer::*handler)(zivo::Ref*, unsigned), unsigned event,
                             const std::string& name);
  void ShowBackground(const char* image);
  void RemoveTopBar();
  void AddTopBar();
  void AddExperience();
  void UpdateMailBadge();
  void AddPayButton();
  void RemovePayButton();
  void UpdateSaleBadge();
  // One rolling step of `shown` towards `value`, the bar cut to the share of `maximum`, the label's text.
  void RollEnergy(int& shown, int value, int maximum, zivo::Sprite* bar, float fullWidth,
                  zivo::LabelAtlas*& label, const char* format, float labelX, const char* labelName);
  void RemoveCardDetail();

  zivo::Sprite* m_background = nullptr;
  CGControlButton* m_homeButton = nullptr;
  CGControlButton* m_lineupButton = nullptr;
  CGControlButton* m_campaignButton = nullptr;
  CGControlButton* m_shopButton = nullptr;
  CGControlButton* m_menuButton = nullptr;
  CGControlButton* m_mailButton = nullptr;
  CGNumberBadge* m_mailBadge = nullptr;
  CGControlButton* m_payButton = nullptr;
  zivo::Node* m_payNode = nullptr;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_payAnimation;
  CGNumberBadge* m_lineupBadge = nullptr;
  CGNumberBadge* m_campaignBadge = nullptr;
  zivo::Sprite* m_saleBadge = nullptr;

  // Rebuilt by UpdatePlayerInfo.
  zivo::Node* m_headIcon = nullptr;
  zivo::Node* m_vipSprite = nullptr;
  zivo::Node* m_levelLabel = nullptr;
  zivo::Node* m_expLabels[3] = {};
  zivo::Node* m_nameLabel = nullptr;
  zivo::Node* m_goldLabel = nullptr;
  zivo::Node* m_moneyLabel = nullptr;
  zivo::Node* m_ticketLabel = nullptr;
  zivo::Node* m_maxAPLabel = nullptr;
  zivo::Node* m_maxPPLabel = nullptr;
  zivo::Sprite* m_expBar = nullptr;
  zivo::Sprite* m_apBar = nullptr;
  zivo::Sprite* m_ppBar = nullptr;
  zivo::LabelAtlas* m_apLabel = nullptr;
  zivo::LabelAtlas* m_ppLabel = nullptr;
  int m_shownAP = -1;
  int m_shownPP = -1;

  zivo::ScrollView* m_tipStrip = nullptr;
  CLabelRichText* m_tipLabel = nullptr;
  int m_tipStartX = kTipStartX;
  int m_tipEndX = 0;
  float m_tipX = kTipStartX;
  CGNoticeQueue m_notices;
  float m_noticePollCounter = kNoticePollSeconds;
  bool m_noticePollArmed = true;

  zivo::Layer* m_cardDetail = nullptr;
};
