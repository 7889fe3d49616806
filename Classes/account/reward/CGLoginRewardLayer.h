#pragma once

#include <vector>

#include "ui/screen/CGPopupLayer.h"

namespace zivo {
class Node;
}
class CGControlButton;

// The seven-day page of the total-login rule (reward rule type 2 of "Rewards.xml"): the player's login count,
// the first item of each day of the current block of seven, a tick on each day reached and an animated tick
// on today's. It shows at once (no growth); OK runs the close callback, or else a script handler once.
//
// Node names for tests: "loginRewardPanel", "okButton", "loginCount", "day<j>", "dayIcon<j>", "dayTick<j>"
// (slot j = 0..6 of the page).
class CGLoginRewardLayer : public CGPopupLayer {
 public:
  static constexpr int kRuleType = 2;
  static constexpr int kSlots = 7;
  static constexpr int kMaxShownLogins = 90;
  static constexpr int kTouchPriority = -501;
  static constexpr float kTickSeconds = 0.4f;
  static constexpr float kMaxFrameSeconds = 0.08f;
  static constexpr float kTickStartScale = 10;
  static constexpr size_t kDayTextSize = 16;
  static constexpr const char* kFontName = "Thonburi";

  static CGLoginRewardLayer* create();
  ~CGLoginRewardLayer() override;
  bool init() override;

  // Builds the page; true when the rule has a next entry for the player and the login count is at most 90.
  bool UpdateReward();
  // The script handler OK calls when no close callback is set (replaces an earlier one).
  void SetCallback_lua(int handler);

  // The first entry of the page for a login count: 0 up to 7, 7 up to 14, 14 up to 30, 21 up to 65, 28 up to
  // 130, 35 above.
  static int FirstEntry(int logins);

  zivo::Node* GetRoot() override { return m_panel; }
  void onAppeared() override;
  void onExit() override;
  void update(float delta) override;
  void onClickOk(zivo::Ref* sender, unsigned event);

  zivo::Node* GetTodayTick() const { return m_todayTick; }
  bool IsAppeared() const { return m_appeared; }
  int GetScriptHandler() const { return m_scriptHandler; }

 private:
  CGLoginRewardLayer() : CGPopupLayer(false) {}
  void ClearPage();
  void ReleaseScriptHandler();

  zivo::Node* m_panel = nullptr;
  CGControlButton* m_okButton = nullptr;
  zivo::Node* m_loginCount = nullptr;
  std::vector<zivo::Node*> m_pageNodes;
  zivo::Node* m_todayTick = nullptr;
  bool m_appeared = false;
  bool m_animating = false;
  float m_elapsed = 0;
  int m_scriptHandler = 0;
};
