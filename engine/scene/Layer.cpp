/*
 * Keeps a layer's touch and key registrations in step with its stored settings and whether it is
 * running. The setters store a change at once but reach the dispatchers only while the layer runs;
 * otherwise onEnter and onExit add and remove the registrations.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace zivo {

namespace {
TouchDispatcher* touchDispatcher() { return Director::getInstance()->getTouchDispatcher(); }
KeypadDispatcher* keypadDispatcher() { return Director::getInstance()->getKeypadDispatcher(); }
}  // namespace

Layer* Layer::create() {
  auto* layer = new Layer();
  return finishCreate(layer, layer->init());
}

bool Layer::init() {
  ignoreAnchorPointForPosition(true);
  // The position places the corner, yet rotation and scale still work about this centre anchor.
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

void Layer::registerWithTouchDispatcher() {
  if (m_touchMode == E_TOUCHES_ONE_BY_ONE) {
    touchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
  } else {
    touchDispatcher()->addStandardDelegate(this, 0);
  }
}

void Layer::setTouchEnabled(bool enabled) {
  if (m_touchEnabled == enabled) return;
  m_touchEnabled = enabled;
  // Off stage the flag is enough, because onEnter registers by it.
  if (!isRunning()) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    touchDispatcher()->removeDelegate(this);
  }
}

void Layer::reregister() {
  if (m_touchEnabled && isRunning()) {
    // The old registration goes first, since mode and priority are read only when registering.
    touchDispatcher()->removeDelegate(this);
    registerWithTouchDispatcher();
  }
}

void Layer::setTouchMode(TouchMode mode) {
  if (m_touchMode == mode) return;
  m_touchMode = mode;
  reregister();
}

void Layer::setTouchPriority(int priority) {
  if (m_touchPriority == priority) return;
  m_touchPriority = priority;
  reregister();
}

void Layer::setKeypadEnabled(bool enabled) {
  if (m_keypadEnabled == enabled) return;
  m_keypadEnabled = enabled;
  if (!isRunning()) return;
  if (enabled) {
    keypadDispatcher()->addDelegate(this);
  } else {
    keypadDispatcher()->removeDelegate(this);
  }
}

void Layer::onEnter() {
  // Registers before Node::onEnter enters the children, so the layer reaches the touch dispatcher
  // ahead of its child layers.
  if (m_touchEnabled) registerWithTouchDispatcher();
  Node::onEnter();
  if (m_keypadEnabled) keypadDispatcher()->addDelegate(this);
}

void Layer::onExit() {
  if (m_touchEnabled) touchDispatcher()->removeDelegate(this);
  if (m_keypadEnabled) keypadDispatcher()->removeDelegate(this);
  Node::onExit();
}

}  // namespace zivo
