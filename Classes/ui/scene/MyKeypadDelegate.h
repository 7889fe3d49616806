#pragma once

#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"

// The root scene's device keys: the back key asks whether to leave the game (on login types 14 and 15 the
// store's own exit is asked for instead); the menu key does nothing.
class MyKeypadDelegate : public zivo::Ref, public zivo::KeypadDelegate {
 public:
  static MyKeypadDelegate* create();
  void keyBackClicked() override;
  void keyMenuClicked() override;

 private:
  MyKeypadDelegate() = default;
};
