#pragma once

// What the platform's callbacks and results do to the screens. The screens live in libraries above the
// platform bridge, so start-up installs the game's answer; while none is installed the callbacks only log.
// Main thread only.
class CGPlatformScreens {
 public:
  virtual ~CGPlatformScreens() = default;

  // The login screen (screen 1) logs in through the store SDK (its OpsLogin).
  virtual void OpsLogin() = 0;
  // The recharge screen reports the payment whose order id the platform just set (CGPayLayer::pay_callback).
  virtual void PayCallback() = 0;
  // The root scene goes back to screen 0 (from -1, no parameter, no destroy flag).
  virtual void ReturnToStart() = 0;
  // A notice box (type 0, no handler, empty title) with the text of a key of the text table.
  virtual void ShowTextBox(const char* textKey) = 0;
  // The game ends (the root scene's endGame).
  virtual void EndGame() = 0;

  // The installed answer, or null; not owned.
  static CGPlatformScreens* Get();
  static void Install(CGPlatformScreens* screens);
};
