#pragma once

namespace zivo {

// Receives the device keys from the KeypadDispatcher. A delegate that is destroyed while registered is
// removed from the dispatcher.
class KeypadDelegate {
 public:
  virtual ~KeypadDelegate();
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};

}  // namespace zivo
