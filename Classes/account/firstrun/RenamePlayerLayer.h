#pragma once

#include "account/firstrun/CGRoleNameLayer.h"

class PackageMessageReturn;

// Screen 77: the server demands a new role name; a notice says why, the name is checked as on player
// creation, the rename request (350) is sent and the home screen (4) follows. Its nodes stay when it leaves:
// they are removed when it enters again, so a second visit shows one panel.
class RenamePlayerLayer : public CGRoleNameLayer {
 public:
  static constexpr int kScreenId = 77;
  static constexpr int kMainScreen = 4;

  static RenamePlayerLayer* create();
  void onEnter() override;
  void onCreate(zivo::Ref* sender, unsigned event) override;
  bool onWebRename(PackageMessageReturn* reply);

 private:
  RenamePlayerLayer() = default;
};
