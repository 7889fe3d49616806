#pragma once

#include "ui/screen/CGTitledLayer.h"
#include "ui/widget/CGMenubarAnimation.h"

// The system menu (48), reached from the hub frame: one bar of wide buttons for the settings, the card guide,
// the feedback form, the support contacts, the invite code and, on the channels that have one, the channel's
// user centre. The bar is built each time the menu enters the stage and released when it leaves.
class CGMenuLayer : public CGTitledLayer {
 public:
  static constexpr int kScreenId = 48;
  static constexpr int kViewHeight = 590;
  static constexpr int kContentHeight = 640;
  static constexpr int kUserCentreContentHeight = 768;

  static CGMenuLayer* create();
  void onEnter() override;
  void onExit() override;

  // Login types whose channel has a user centre: 3, 6, 8, 15 and 19.
  static bool HasUserCenter(int loginType);

  void onClickSetting(zivo::Ref* sender, unsigned event);
  void onClickGuide(zivo::Ref* sender, unsigned event);
  void onClickSuggestion(zivo::Ref* sender, unsigned event);
  void onClickContact(zivo::Ref* sender, unsigned event);
  void onClickInvite(zivo::Ref* sender, unsigned event);
  void onClickUserCenter(zivo::Ref* sender, unsigned event);

  const CGMenubarAnimation& GetMenubar() const { return m_menubar; }

 private:
  CGMenuLayer() : CGTitledLayer("UI/Title/caidan.png") {}

  CGMenubarAnimation m_menubar;
};
