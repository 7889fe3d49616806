#pragma once

#include "core/activity/CGBillboardData.h"
#include "engine/base/Rect.h"
#include "ui/screen/CGPopupLayer.h"

class CGControlButton;

// The notice pop-up: a panel that grows in, shows the notice's page in the platform's in-game web view while
// it is open, and runs its close callback (with itself) when OK is pressed. The update screen shows it at
// start-up with the channel's notice page.
class CGLoginBillboardLayer : public CGPopupLayer {
 public:
  static constexpr int kButtonTouchPriority = -501;
  static const zivo::Rect kWebViewRect;

  static CGLoginBillboardLayer* create();
  bool init() override;

  bool UpdateString(const CGBillboardData& notice);
  const CGBillboardData& GetNotice() const { return m_notice; }
  CGControlButton* GetOkButton() const { return m_okButton; }

  zivo::Node* GetRoot() override { return m_panel; }
  void onAppeared() override;
  void onBeginDisappear() override;

 private:
  CGLoginBillboardLayer() : CGPopupLayer(true) {}
  void onClickOk(zivo::Ref* sender, unsigned event);

  zivo::Node* m_panel = nullptr;
  CGControlButton* m_okButton = nullptr;
  CGBillboardData m_notice;
};
