/*
 * Runs a pop-up from its entry to its own removal. Once the enter transition is over, execAppear
 * raises m_progress frame by frame; Disappear hands over to execDisappear, which lowers it again
 * and ends in Finish. Both steps share m_progress, and PlaceRoot turns it into the root's scale
 * and position. Without animation, both ways are completed within the call.
 */
#include "ui/screen/CGPopupLayer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CGVisibleArea.h"

CGPopupLayer::CGPopupLayer(bool animated) : m_animated(animated ? 1.0f : 0.0f) {}

CGPopupLayer::CGPopupLayer(bool animated, const zivo::Vec2& start)
    : m_start(start), m_animated(animated ? 1.0f : 0.0f) {}

CGPopupLayer::~CGPopupLayer() = default;

bool CGPopupLayer::init() {
  if (!zivo::Layer::init()) return false;
  if (zivo::Sprite* mask = zivo::Sprite::create(kMaskImage)) {
    mask->setPosition(CGVisibleCentre());
    mask->setName("popupMask");
    addChild(mask);
  }
  setTouchEnabled(true);
  return true;
}

void CGPopupLayer::SetCallback(CommonCallBack onClose) { m_callback = std::move(onClose); }

void CGPopupLayer::registerWithTouchDispatcher() {
  zivo::Layer::registerWithTouchDispatcher();
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool CGPopupLayer::touchBegan(zivo::Touch*) { return true; }

void CGPopupLayer::onEnter() { zivo::Layer::onEnter(); }

void CGPopupLayer::onEnterTransitionDidFinish() {
  zivo::Layer::onEnterTransitionDidFinish();
  // The root's position as laid out so far is the end point of the growth, so it has to be read
  // before PlaceRoot first moves the root.
  if (zivo::Node* root = GetRoot()) m_end = root->getPosition();
  if (m_animated == 0) {
    onAppeared();
    return;
  }
  m_progress = kMinScale;
  schedule(&CGPopupLayer::execAppear);
  // A zero step puts the root at its smallest size at once, so that it isn't drawn at full size
  // before the first scheduled frame.
  execAppear(0);
}

void CGPopupLayer::execAppear(float delta) {
  // With frames of 0.05 s the progress gains 0.25 each, so the pop-up is fully open after four.
  m_progress += kRate * delta;
  if (m_progress >= 1) {
    m_progress = 1;
    unschedule(&CGPopupLayer::execAppear);
    onAppeared();
  }
  PlaceRoot();
}

void CGPopupLayer::Disappear() {
  onBeginDisappear();
  if (m_animated == 0) {
    Finish();
    return;
  }
  // Were both steps scheduled, their equal and opposite changes would cancel out. The shrinking
  // starts from the current progress, so closing at 0.5 takes only 0.1 s.
  unschedule(&CGPopupLayer::execAppear);
  schedule(&CGPopupLayer::execDisappear);
}

void CGPopupLayer::execDisappear(float delta) {
  m_progress -= kRate * delta;
  bool done = m_progress <= kMinScale;
  if (done) {
    m_progress = kMinScale;
    unschedule(&CGPopupLayer::execDisappear);
  }
  PlaceRoot();
  if (done) Finish();
}

void CGPopupLayer::PlaceRoot() {
  zivo::Node* root = GetRoot();
  if (!root) return;
  root->setScale(m_progress);
  // From start (320, 480) to end (320, 600), progress 0.5 gives (320, 540) at half size.
  root->setPosition(m_start + (m_end - m_start) * m_progress);
}

void CGPopupLayer::Finish() {
  onDisappeared();
  // Comes last because the parent gives up its reference here, which may destroy the pop-up;
  // members mustn't be used afterwards.
  removeFromParentAndCleanup(true);
}

void CGPopupLayer::onExit() {
  if (m_animated != 0) unschedule(&CGPopupLayer::execDisappear);
  zivo::Layer::onExit();
}
