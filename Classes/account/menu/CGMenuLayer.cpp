/*
 * Fills a bar with one button per destination on entering the stage and turns a click into a
 * screen change made by the running login scene. The login type is read on entry to decide on the
 * sixth button and the bar's content height together, and is read again when that button is
 * pressed. The bar is released on leaving, so it follows a login type that changed between two
 * visits.
 */
#include "account/menu/CGMenuLayer.h"

#include "core/platform/AccessPlatForm.h"
#include "engine/base/Create.h"
#include "ui/scene/LoginScene.h"

namespace {

constexpr int kSettingScreen = 49;
constexpr int kGuideScreen = 71;
constexpr int kSuggestionScreen = 52;
constexpr int kContactScreen = 69;
constexpr int kInviteScreen = 72;

// Names the menu's own screen id as the origin of the change. Without a running scene the click
// has no effect.
void Enter(int screen) {
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(CGMenuLayer::kScreenId, screen, nullptr, false);
}

}  // namespace

CGMenuLayer* CGMenuLayer::create() {
  auto* layer = new CGMenuLayer();
  return zivo::finishCreate(layer, layer->init());
}

// A login type not listed here, including an unknown one, counts as having no user centre.
bool CGMenuLayer::HasUserCenter(int loginType) {
  switch (loginType) {
    case 3:
    case 6:
    case 8:
    case 15:
    case 19:
      return true;
    default:
      return false;
  }
}

void CGMenuLayer::onEnter() {
  CGTitledLayer::onEnter();
  const bool userCenter = HasUserCenter(AccessPlatForm::loginType);
  // The sixth button needs a taller content area: 768 instead of 640, which is 128 more. Both are
  // above the view height of 590. This test and the one that adds the button share one value, so
  // height and button count agree.
  m_menubar.Init(this, userCenter ? kUserCentreContentHeight : kContentHeight, kViewHeight);
  m_menubar.AddBarButton(1, "UI/txtBtn/txtBtn_shezhi.png", this, &CGMenuLayer::onClickSetting);
  m_menubar.AddBarButton(2, "UI/txtBtn/txtBtn_tujian.png", this, &CGMenuLayer::onClickGuide);
  m_menubar.AddBarButton(3, "UI/txtBtn/txtBtn_yijianhejianyi.png", this, &CGMenuLayer::onClickSuggestion);
  m_menubar.AddBarButton(4, "UI/txtBtn/txtBtn_lianxikefu.png", this, &CGMenuLayer::onClickContact);
  m_menubar.AddBarButton(5, "UI/txtBtn/txtBtn_yaoqingma.png", this, &CGMenuLayer::onClickInvite);
  if (userCenter) {
    m_menubar.AddBarButton(6, "UI/txtBtn/txtBtn_yonghuzhongxin.png", this, &CGMenuLayer::onClickUserCenter);
  }
  if (LoginScene* scene = LoginScene::GetRunning()) scene->checkPayedMoney();
}

void CGMenuLayer::onExit() {
  m_menubar.Release();
  CGTitledLayer::onExit();
}

void CGMenuLayer::onClickSetting(zivo::Ref*, unsigned) { Enter(kSettingScreen); }
void CGMenuLayer::onClickGuide(zivo::Ref*, unsigned) { Enter(kGuideScreen); }
void CGMenuLayer::onClickSuggestion(zivo::Ref*, unsigned) { Enter(kSuggestionScreen); }
void CGMenuLayer::onClickContact(zivo::Ref*, unsigned) { Enter(kContactScreen); }
void CGMenuLayer::onClickInvite(zivo::Ref*, unsigned) { Enter(kInviteScreen); }

void CGMenuLayer::onClickUserCenter(zivo::Ref*, unsigned) {
  if (HasUserCenter(AccessPlatForm::loginType)) AccessPlatForm::PlayerOpenUserCenter();
}
