/*
 * Turns the device's back key into one exit question. Login types 14 and 15 return early, so the
 * game's own message box never follows theirs; for other types, nothing happens when no LoginScene
 * is running.
 */
#include "ui/scene/MyKeypadDelegate.h"

#include "core/platform/AccessPlatForm.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

MyKeypadDelegate* MyKeypadDelegate::create() {
  auto* delegate = new MyKeypadDelegate();
  // The caller has to retain the delegate to keep it beyond the autorelease pool's next drain.
  delegate->autorelease();
  return delegate;
}

void MyKeypadDelegate::keyBackClicked() {
  // These stores show their own exit question.
  if (AccessPlatForm::loginType == 14 || AccessPlatForm::loginType == 15) {
    AccessPlatForm::PlatSpecialCase(0);
    return;
  }
  if (LoginScene* scene = LoginScene::GetRunning()) scene->SystemMessageBox(1, TextString::GetTextString("EXIT_GAME"));
}

void MyKeypadDelegate::keyMenuClicked() {}
