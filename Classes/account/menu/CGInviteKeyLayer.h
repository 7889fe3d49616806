#pragma once

#include "ui/screen/CGReturnLayer.h"

namespace zivo {
class Sprite;
}
class PackageMessageReturn;
class VqCursorTextField;

// The invite code (72), behind the system menu: the player's own code to give to friends, and, until the
// player has entered a friend's code, a field and a button to enter one; the server refuses a wrong or
// repeated code. Node names for tests: "ownCode", "inviteField", "confirmButton", "alreadyEntered".
class CGInviteKeyLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 72;
  static constexpr int kMaxCodeLength = 12;
  static constexpr const char* kFontName = "Thonburi";

  static CGInviteKeyLayer* create();
  void onEnter() override;
  void onExit() override;

  // The lower panel: the note that a code was entered, or the field and its button.
  void UpdateBg2();
  void onCommit(zivo::Ref* sender, unsigned event);
  bool onWebCommitInviteKey(PackageMessageReturn* reply);

  VqCursorTextField* GetField() const { return m_field; }

 private:
  CGInviteKeyLayer() : CGReturnLayer(kScreenId, 48, "UI/Title/tlt_ivtCod.png") {}
  void AddUpperPanel();

  zivo::Sprite* m_upperPanel = nullptr;
  zivo::Sprite* m_lowerPanel = nullptr;
  VqCursorTextField* m_field = nullptr;
};
