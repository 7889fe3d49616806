#pragma once

// What the start background asks of the update screen (screen 0), whose class lives above the screen
// libraries.
class CGUpdateScreen {
 public:
  // Opens the notice board once the start background's opening animation has ended.
  virtual void ShowBillboard() = 0;

 protected:
  ~CGUpdateScreen() = default;
};
