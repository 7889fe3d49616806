/*
 * Keeps a control's state flags and its list of event bindings, and delivers events to the bound
 * handlers. Each state setter stores its flag and then calls needsLayout, so a subclass can redraw
 * from getState, which ranks the flags. Delivery works from a copy of the bindings and checks each
 * one against the live list just before the call, which lets handlers change the list. Touch tests
 * are made in the parent's space, where the bounding box lies.
 */
#include "engine/control/Control.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace zivo {

Control* Control::create() {
  auto* control = new Control();
  return finishCreate(control, control->init());
}

bool Control::init() {
  if (!Layer::init()) return false;
  // Both calls are needed for the position to mean the control's centre: the anchor has to count
  // in positioning.
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setTouchEnabled(true);
  return true;
}

void Control::registerWithTouchDispatcher() {
  Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void Control::setEnabled(bool enabled) {
  m_enabled = enabled;
  needsLayout();
}

void Control::setSelected(bool selected) {
  m_selected = selected;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  m_highlighted = highlighted;
  needsLayout();
}

ControlState Control::getState() const {
  if (!m_enabled) return E_CONTROL_STATE_DISABLED;
  if (m_highlighted) return E_CONTROL_STATE_HIGHLIGHTED;
  if (m_selected) return E_CONTROL_STATE_SELECTED;
  return E_CONTROL_STATE_NORMAL;
}

void Control::addHandler(Ref* target, ControlHandler action, unsigned events) {
  if (!target || !action || events == 0) return;
  // A target and action pair keeps one binding: adding it for 1 and then for 32 leaves a single
  // entry with mask 33, so its place in the calling order stays that of the first add.
  for (Binding& binding : m_bindings) {
    if (binding.target == target && binding.action == action) {
      binding.events |= events;
      return;
    }
  }
  m_bindings.push_back({target, action, events});
}

void Control::removeHandler(Ref* target, ControlHandler action, unsigned events) {
  for (auto it = m_bindings.begin(); it != m_bindings.end();) {
    if (it->target == target && (!action || it->action == action)) {
      it->events &= ~events;
      if (it->events == 0) {
        it = m_bindings.erase(it);
        continue;
      }
    }
    ++it;
  }
}

bool Control::hasHandler(const Ref* target, ControlHandler action, unsigned event) const {
  for (const Binding& binding : m_bindings) {
    if (binding.target == target && binding.action == action && (binding.events & event)) return true;
  }
  return false;
}

void Control::sendActionsForControlEvents(unsigned events) {
  retain();
  // Shifting past the top bit gives 0, which ends the loop for a mask with its highest bit set.
  for (unsigned bit = 1; bit != 0 && bit <= events; bit <<= 1) {
    if (!(events & bit)) continue;
    // A handler may add or remove bindings: deliver to those bound when the event was sent and still bound.
    std::vector<Binding> bound;
    for (const Binding& binding : m_bindings) {
      if (binding.events & bit) bound.push_back(binding);
    }
    for (const Binding& binding : bound) {
      if (!hasHandler(binding.target, binding.action, bit)) continue;
      binding.target->retain();
      (binding.target->*binding.action)(this, bit);
      binding.target->release();
    }
  }
  release();
}

Vec2 Control::getTouchLocation(const Touch* touch) const {
  return getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool Control::isTouchInside(const Touch* touch) const {
  return getBoundingBox().containsPoint(getTouchLocation(touch));
}

bool Control::hasVisibleParents() const {
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

}  // namespace zivo
