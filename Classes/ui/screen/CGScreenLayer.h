#pragma once

#include "engine/scene/Layer.h"

// Base of every screen and overlay: a layer that takes the parameter of a screen request and runs the
// transitions through which the root scene animates it out and in. The defaults ignore the parameter and
// have no transition (every Start/Update answers false), so such a screen switches at once.
class CGScreenLayer : public zivo::Layer {
 public:
  virtual void setParam(void* param);
  virtual void* getParam();

  // Start answers true when there is a transition to run; Update answers true while it still runs.
  virtual bool StartAnimateIn();
  virtual bool UpdateAnimateIn(float delta);
  virtual void EndAnimateIn();
  virtual bool StartAnimateOut();
  virtual bool UpdateAnimateOut(float delta);
  virtual void EndAnimateOut();

 protected:
  CGScreenLayer() = default;
};
