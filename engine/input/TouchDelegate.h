#pragma once

#include <vector>

namespace zivo {

class Touch;
using TouchList = std::vector<Touch*>;

// Receives touches from the TouchDispatcher. As a targeted delegate it gets one touch at a time and
// claims it by answering true in touchBegan; only a claimed touch is followed by touchMoved, touchEnded
// or touchCancelled. As a standard delegate it gets every touch that no swallowing targeted delegate
// took. A delegate that is destroyed while registered is removed from the dispatcher.
class TouchDelegate {
 public:
  virtual ~TouchDelegate();

  virtual bool touchBegan(Touch*) { return false; }
  virtual void touchMoved(Touch*) {}
  virtual void touchEnded(Touch*) {}
  virtual void touchCancelled(Touch*) {}

  virtual void touchesBegan(const TouchList&) {}
  virtual void touchesMoved(const TouchList&) {}
  virtual void touchesEnded(const TouchList&) {}
  virtual void touchesCancelled(const TouchList&) {}
};

}  // namespace zivo
