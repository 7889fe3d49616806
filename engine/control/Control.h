#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace zivo {

class Touch;

// Standard control events, as bits of a mask.
enum ControlEvent : unsigned {
  E_CONTROL_EVENT_TOUCH_DOWN = 1 << 0,
  E_CONTROL_EVENT_DRAG_INSIDE = 1 << 1,
  E_CONTROL_EVENT_DRAG_OUTSIDE = 1 << 2,
  E_CONTROL_EVENT_DRAG_ENTER = 1 << 3,
  E_CONTROL_EVENT_DRAG_EXIT = 1 << 4,
  E_CONTROL_EVENT_TOUCH_UP_INSIDE = 1 << 5,
  E_CONTROL_EVENT_TOUCH_UP_OUTSIDE = 1 << 6,
  E_CONTROL_EVENT_TOUCH_CANCEL = 1 << 7,
  E_CONTROL_EVENT_VALUE_CHANGED = 1 << 8,
};

enum ControlState : unsigned {
  E_CONTROL_STATE_NORMAL = 1 << 0,
  E_CONTROL_STATE_HIGHLIGHTED = 1 << 1,
  E_CONTROL_STATE_DISABLED = 1 << 2,
  E_CONTROL_STATE_SELECTED = 1 << 3,
};

// Handler of control events: the control that sent the event and the event.
using ControlHandler = void (Ref::*)(Ref* sender, unsigned event);

// Base of the touch controls: enabled, selected and highlighted states, targets per event mask, and the
// moved state of the current touch. A control registers as a swallowing targeted touch delegate at its touch
// priority while it is on stage, and is positioned by its anchor point (0.5, 0.5).
//
// Targets are not retained (they normally own the control); a target and the control are retained while an
// event is delivered, so a handler may remove either.
//
// The moved state: a subclass sets the moved flag once the current touch has gone too far from where it went
// down; `isMoved()` answers it only for controls whose touch-move switch is on.
class Control : public Layer {
 public:
  static Control* create();
  bool init() override;

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return m_enabled; }
  virtual void setSelected(bool selected);
  bool isSelected() const { return m_selected; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return m_highlighted; }
  // Disabled, else highlighted, else selected, else normal.
  ControlState getState() const;

  template <class T>
  void addTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, unsigned), unsigned events) {
    addHandler(target, static_cast<ControlHandler>(action), events);
  }
  template <class T>
  void removeTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, unsigned), unsigned events) {
    removeHandler(target, static_cast<ControlHandler>(action), events);
  }
  void addHandler(Ref* target, ControlHandler action, unsigned events);
  // A null action removes every action of the target for those events.
  void removeHandler(Ref* target, ControlHandler action, unsigned events);
  bool hasHandler(const Ref* target, ControlHandler action, unsigned event) const;
  // Calls the handlers of each event of the mask, lowest bit first, in the order they were added.
  virtual void sendActionsForControlEvents(unsigned events);

  // Whether the touch lies in the control's bounding box.
  virtual bool isTouchInside(const Touch* touch) const;
  Vec2 getTouchLocation(const Touch* touch) const;
  // The control and all its ancestors are visible.
  bool hasVisibleParents() const;

  void setEnableTouchMove(bool enabled) { m_touchMoveEnabled = enabled; }
  bool isEnableTouchMove() const { return m_touchMoveEnabled; }
  bool isMoved() const { return m_touchMoveEnabled && m_moved; }
  void setMoved(bool moved) { m_moved = moved; }
  bool getMovedFlag() const { return m_moved; }
  void setStartPoint(const Vec2& point) { m_startPoint = point; }
  const Vec2& getStartPoint() const { return m_startPoint; }

  void registerWithTouchDispatcher() override;

 protected:
  Control() = default;
  // Called when the state changed; redraws the control.
  virtual void needsLayout() {}

 private:
  struct Binding {
    Ref* target;
    ControlHandler action;
    unsigned events;
  };

  std::vector<Binding> m_bindings;
  bool m_enabled = true;
  bool m_selected = false;
  bool m_highlighted = false;
  bool m_touchMoveEnabled = false;
  bool m_moved = false;
  Vec2 m_startPoint;
};

}  // namespace zivo
