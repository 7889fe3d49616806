#pragma once

#include <string>

#include "engine/base/Ref.h"

class LoginScene;
class PackageMessageReturn;

// The root scene's default error display: turns the result code of an unhandled reply into a queued message
// box. Codes 64 and 84 offer to recover AP or PP, 49 and 89 to go to the pay screen, 83 returns to the start;
// every other code shows its text, and its confirmation ends the game (1), opens the notice-board page on the
// game's own channel or else ends the game (2), or returns to the start (3, 5, 42, 43, 82). Each box's
// confirmation acts on its own code.
class CGDefaultErrorDisplay : public zivo::Ref {
 public:
  static constexpr size_t kTextSize = 256;
  static constexpr int kPayScreen = 62;

  // The scene owns the display and is not retained.
  static CGDefaultErrorDisplay* create(LoginScene* scene);

  void DefaultMessageError(PackageMessageReturn* reply);
  bool DefaultProcessMessage(PackageMessageReturn* reply);
  // The text of a plain error box for a code.
  static std::string ErrorText(int code);
  // The confirmation of a plain error box of that code.
  void ConfirmError(int code);

  bool onRecoverAPConfirm(void* answer);
  bool onRecoverPPConfirm(void* answer);
  bool onToPayConfirm(void* answer);
  bool onAFK(void* answer);
  bool onWebRecoverAP(PackageMessageReturn* reply);
  bool onWebRecoverPP(PackageMessageReturn* reply);

 private:
  explicit CGDefaultErrorDisplay(LoginScene* scene) : m_scene(scene) {}
  void ShowRecoverAP();
  void ShowRecoverPP();
  void ShowNoPayNoTrade();

  LoginScene* m_scene;
};
