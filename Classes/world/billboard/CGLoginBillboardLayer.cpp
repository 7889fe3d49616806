/*
 * Shows a notice panel with a web page laid over it. UpdateString only stores the notice; the page
 * opens from it once the panel has appeared and closes as soon as the panel begins to leave. OK
 * does not remove the layer itself but hands it to the close callback.
 */
#include "world/billboard/CGLoginBillboardLayer.h"

#include "core/platform/CPlatformFunction.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGVisibleArea.h"

const zivo::Rect CGLoginBillboardLayer::kWebViewRect(45, 172, 554, 645);

CGLoginBillboardLayer* CGLoginBillboardLayer::create() {
  auto* layer = new CGLoginBillboardLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CGLoginBillboardLayer::init() {
  if (!CGPopupLayer::init()) return false;
  zivo::Sprite* panel = zivo::Sprite::create("UI/Common/gonggao.png");
  if (!panel) return false;
  panel->setPosition(CGVisibleCentre());
  panel->setName("billboardPanel");
  addChild(panel);
  m_panel = panel;
  if (zivo::Sprite* title = zivo::Sprite::create("UI/Common/billboardlogo.png")) {
    title->setPosition(307, 774);
    panel->addChild(title);
  }
  m_okButton = CGControlButton::CreateWithImages("UI/Common/OKBtn1.png", "UI/Common/OKBtn2.png",
                                                 "UI/Common/OKBtn1.png");
  // Without this button the notice could not be confirmed, so creation fails, whereas a missing
  // title is merely left out.
  if (!m_okButton) return false;
  m_okButton->setTouchPriority(kButtonTouchPriority);
  m_okButton->setPosition(307, 53);
  m_okButton->setName("billboardOk");
  m_okButton->addTargetWithActionForControlEvents(this, &CGLoginBillboardLayer::onClickOk,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  panel->addChild(m_okButton);
  return true;
}

// Must be called before onAppeared, which reads the address once; a later change does not reload
// an open page.
bool CGLoginBillboardLayer::UpdateString(const CGBillboardData& notice) {
  m_notice = notice;
  return true;
}

void CGLoginBillboardLayer::onAppeared() {
  CPlatformFunction::openURLInGame(m_notice.m_url.c_str(), kWebViewRect);
}

// The page is opened through the platform and is no child of the panel, so it has to be closed
// explicitly.
void CGLoginBillboardLayer::onBeginDisappear() { CPlatformFunction::closeURLInGame(); }

void CGLoginBillboardLayer::onClickOk(zivo::Ref*, unsigned) {
  if (const CommonCallBack* callback = GetCallback()) callback->invoke(this);
}
