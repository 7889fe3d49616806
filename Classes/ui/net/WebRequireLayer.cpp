/*
 * Blocks touches from the moment it is attached and shows a spinning image only if the wait lasts.
 * onEnter resets the clock and starts exec, which derives opacity and rotation from the elapsed
 * time in each frame until onExit stops it.
 */
#include "ui/net/WebRequireLayer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CGVisibleArea.h"

WebRequireLayer* WebRequireLayer::create() {
  auto* layer = new WebRequireLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool WebRequireLayer::init() {
  if (!zivo::Layer::init()) return false;
  setTouchEnabled(true);
  const zivo::Vec2 centre = CGVisibleCentre();
  m_mask = zivo::Sprite::create("UI/Common/bgmask.png");
  if (m_mask) {
    m_mask->setPosition(centre);
    addChild(m_mask);
    m_loading = zivo::Sprite::create("UI/Common/Loading.png");
    if (m_loading) {
      m_loading->setPosition(centre);
      m_mask->addChild(m_loading);
    }
  }
  // Missing images do not fail the creation: the layer still blocks touches, only without a
  // picture.
  return true;
}

void WebRequireLayer::onEnter() {
  zivo::Layer::onEnter();
  // One layer is attached again and again, so each wait has to start from zero and invisible.
  m_elapsed = 0;
  if (m_mask) m_mask->setOpacity(0);
  if (m_loading) m_loading->setOpacity(0);
  schedule(&WebRequireLayer::exec);
}

void WebRequireLayer::onExit() {
  unschedule(&WebRequireLayer::exec);
  zivo::Layer::onExit();
}

void WebRequireLayer::registerWithTouchDispatcher() {
  zivo::Layer::registerWithTouchDispatcher();
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool WebRequireLayer::touchBegan(zivo::Touch*) { return true; }

void WebRequireLayer::exec(float delta) {
  m_elapsed += delta;
  if (m_elapsed <= kDelay) return;
  // At 0.375 s elapsed, 0.075 s of the fade is done: opacity 127, rotation -187.5 degrees. Past
  // the fade the value stays at 255; uncapped, 0.3 s would give 510 and wrap to 254.
  const float shown = m_elapsed - kDelay;
  // Frame times summed in float fall a hair short of the fade's end; that hair counts as the end.
  const int opacity = shown >= kFadeDuration - 1e-5f ? 255 : static_cast<int>(shown / kFadeDuration * 255);
  if (m_mask) m_mask->setOpacity(static_cast<unsigned char>(opacity));
  if (m_loading) {
    m_loading->setOpacity(static_cast<unsigned char>(opacity));
    m_loading->setRotation(-m_elapsed * kDegreesPerSecond);
  }
}
