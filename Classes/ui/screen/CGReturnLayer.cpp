/*
 * Adds the return button to a titled screen and moves it with the screen's transitions. A Start
 * call sets the slide to its first position, each Update steps m_slide and moves the button to
 * match, and the result tells the caller whether to go on. The button's tap leads to onReturn,
 * which asks the running LoginScene to change from the own to the back screen.
 */
#include "ui/screen/CGReturnLayer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "ui/scene/LoginScene.h"
#include "ui/widget/CGControlButton.h"

CGReturnLayer::CGReturnLayer(int own, int back, std::string title)
    : CGTitledLayer(std::move(title)), m_ownLayer(own), m_backLayer(back) {}

// With both ids at -1 the button is shown but does nothing until SetLayer gives a back screen.
CGReturnLayer* CGReturnLayer::create() { return create(-1, -1, ""); }

CGReturnLayer* CGReturnLayer::create(int own, int back) { return create(own, back, ""); }

CGReturnLayer* CGReturnLayer::create(const std::string& title) { return create(-1, -1, title); }

CGReturnLayer* CGReturnLayer::create(int own, int back, const std::string& title) {
  auto* layer = new CGReturnLayer(own, back, title);
  return zivo::finishCreate(layer, layer->init());
}

bool CGReturnLayer::init() {
  if (!CGTitledLayer::init()) return false;
  m_returnButton = CGControlButton::CreateWithImages("UI/LevelMenu/ReturnBtn1.png", "UI/LevelMenu/ReturnBtn2.png",
                                                     "UI/LevelMenu/ReturnBtn3.png");
  // A screen without its button fails to initialise, so SetAnimatePosition can use m_returnButton
  // unchecked once init has succeeded.
  if (!m_returnButton) return false;
  m_returnButton->addTargetWithActionForControlEvents(this, &CGReturnLayer::onReturn,
                                                      zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_returnButton->setAnchorPoint(zivo::Vec2(0, 0));
  m_returnButton->setPosition(kButtonX, kButtonY);
  m_returnButton->setName("returnButton");
  addChild(m_returnButton);
  return true;
}

void CGReturnLayer::SetLayer(int own, int back) {
  m_ownLayer = own;
  m_backLayer = back;
}

void CGReturnLayer::onReturn(zivo::Ref*, unsigned) {
  if (m_backLayer < 0) return;
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(m_ownLayer, m_backLayer, nullptr, false);
}

void CGReturnLayer::SetAnimatePosition(float progress) {
  // Progress 0 gives x 8, 0.5 gives -152 and 1 gives -312.
  m_returnButton->setPosition(kButtonX - kSlideDistance * progress, kButtonY);
}

bool CGReturnLayer::StartAnimateIn() {
  // Answering false leaves the button where it is and tells the caller that there is no transition
  // to wait for.
  if (!m_animate) return false;
  m_slide.StartIn();
  SetAnimatePosition(1);
  return true;
}

bool CGReturnLayer::UpdateAnimateIn(float delta) {
  const bool running = m_slide.StepIn(delta);
  // The position is also set on the last step, when the progress has been clamped to 0, so the
  // button comes to rest exactly at kButtonX.
  SetAnimatePosition(m_slide.Get());
  return running;
}

void CGReturnLayer::EndAnimateIn() {}

bool CGReturnLayer::StartAnimateOut() {
  if (!m_animate) return false;
  m_slide.StartOut();
  SetAnimatePosition(0);
  return true;
}

bool CGReturnLayer::UpdateAnimateOut(float delta) {
  const bool running = m_slide.StepOut(delta);
  SetAnimatePosition(m_slide.Get());
  return running;
}

void CGReturnLayer::EndAnimateOut() {}
