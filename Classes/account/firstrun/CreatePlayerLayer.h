#pragma once

#include "account/firstrun/CGRoleNameLayer.h"
#include "ui/ccb/CGLayoutAnchors.h"

class PackageMessageReturn;

// Screen 47: a role for an account that has none on the chosen server: the role name (checked here, random
// on request), the gender and an optional invite code of a friend; the creation request (6) and then the
// opening comic (51). Built on every entry, removed on every exit.
class CreatePlayerLayer : public CGRoleNameLayer, public CGLayoutAnchorHost {
 public:
  static constexpr int kScreenId = 47;
  static constexpr int kComicScreen = 51;
  static constexpr int kInviteCharacterLimit = 30;
  static constexpr const char* kLayout = "ccbPic/ccbPic/eft_crt.ccbi";

  static CreatePlayerLayer* create();
  void onEnter() override;
  void onExit() override;
  CGLayoutAnchors& GetLayoutAnchors() override { return m_anchors; }
  void onCreate(zivo::Ref* sender, unsigned event) override;
  bool onWebCreatePlayer(PackageMessageReturn* reply);

  VqCursorTextField* GetInviteField() const { return m_inviteField; }

 private:
  CreatePlayerLayer() : m_anchors(1) {}

  CGLayoutAnchors m_anchors;  // slot 1: the pad
  zivo::Node* m_layout = nullptr;
  VqCursorTextField* m_inviteField = nullptr;
};
