/*
 * Passes platform events on to the root scene. The scene is looked up for each event and not
 * stored, so no pointer to a scene that has gone is used, and an event without a running scene is
 * dropped.
 */
#include "startup/CGGamePlatformScreens.h"

#include "account/login/LoginLayer.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

CGGamePlatformScreens& CGGamePlatformScreens::Shared() {
  static CGGamePlatformScreens screens;
  return screens;
}

void CGGamePlatformScreens::OpsLogin() {
  LoginScene* scene = LoginScene::GetRunning();
  // dynamic_cast takes null, so a missing scene, a missing layer and a layer of another class all
  // end in doing nothing.
  if (auto* login = dynamic_cast<LoginLayer*>(scene ? scene->GetLayer(LoginLayer::kScreenId) : nullptr)) {
    login->OpsLogin();
  }
}

void CGGamePlatformScreens::PayCallback() {
  // The recharge screen reports the payment here once it is built: CGPayLayer::pay_callback().
}

void CGGamePlatformScreens::ReturnToStart() {
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(-1, LoginScene::kStartScreen, nullptr, false);
}

void CGGamePlatformScreens::ShowTextBox(const char* textKey) {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->MessageBox(0, TextString::GetTextString(textKey));
}

void CGGamePlatformScreens::EndGame() {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->endGame();
}
