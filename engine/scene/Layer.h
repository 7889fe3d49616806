#pragma once

#include "engine/input/KeypadDelegate.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace zivo {

// A full-screen node that can take touches and keys. Positioned by its corner unless asked otherwise.
//
// With touches enabled, the layer registers itself when it enters the stage and unregisters when it
// leaves: by default as a standard delegate; in one-by-one mode as a targeted delegate at its touch
// priority, swallowing. Subclasses override registerWithTouchDispatcher for other registrations.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
 public:
  enum TouchMode { E_TOUCHES_ALL_AT_ONCE, E_TOUCHES_ONE_BY_ONE };

  static Layer* create();
  bool init() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return m_touchEnabled; }
  void setTouchMode(TouchMode mode);
  TouchMode getTouchMode() const { return m_touchMode; }
  void setTouchPriority(int priority);
  int getTouchPriority() const { return m_touchPriority; }
  virtual void registerWithTouchDispatcher();

  virtual void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return m_keypadEnabled; }

  void onEnter() override;
  void onExit() override;

 protected:
  Layer() = default;

 private:
  void reregister();

  bool m_touchEnabled = false;
  bool m_keypadEnabled = false;
  TouchMode m_touchMode = E_TOUCHES_ALL_AT_ONCE;
  int m_touchPriority = 0;
};

}  // namespace zivo
