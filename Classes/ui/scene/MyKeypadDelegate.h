#pragma once

#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"

// The root scene's device keys: the back key asks whether to leave the game; the menu key does nothing.
class MyKeypadDelegate : public zivo::Ref, public zivo::KeypadDelegate {
 public:
  static MyKeypadDelegate* create();
  void keyBackClicked() override;
  void keyMenuClicked() override;

 private:
  MyKeypadDelegate() = default;
};
