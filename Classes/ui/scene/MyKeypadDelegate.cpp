#include "ui/scene/MyKeypadDelegate.h"

#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

MyKeypadDelegate* MyKeypadDelegate::create() {
  auto* delegate = new MyKeypadDelegate();
  delegate->autorelease();
  return delegate;
}

void MyKeypadDelegate::keyBackClicked() {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->SystemMessageBox(1, TextString::GetTextString("EXIT_GAME"));
}

void MyKeypadDelegate::keyMenuClicked() {}
