#pragma once

#include <string>
#include <vector>

#include "account/login/CGServerChoice.h"
#include "ui/ccb/CGLayoutAnchors.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class LabelTTF;
class LayoutAnimationManager;
class Node;
class ScrollView;
class Sprite;
}  // namespace zivo
class CGControlButton;
class CGPlayerBaseInfo;
class PackageMessageReturn;
struct LoginReplyInfo;
class VqCursorTextField;

// Screen 1: the game version, the chosen game server (its bar and list) and the buttons of one of four
// account roads, chosen on every entry: the platform SDK, a stored account, a stored guest identity, or a
// first start. Each road ends in the login request (2) or the registration request (4); a successful reply
// fills the player model, stores the identity in "User.Config", reports the role to the platform and enters
// the screen the player needs next: player creation (47), the opening comic (51), the forced rename (77) or
// the home screen (4). Everything it shows is built on entry and removed on exit; between visits it keeps
// its identity strings and its two flags.
//
// The screen claims every touch that no control takes (priority 0, to close an open server list), so its
// controls are served first: its buttons at -1, the dialog and list panels behind their own buttons.
class LoginLayer : public CGScreenLayer, public CGLayoutAnchorHost {
 public:
  static constexpr int kScreenId = 1;
  static constexpr int kCreatePlayerScreen = 47;
  static constexpr int kTutorialComicScreen = 51;
  static constexpr int kRenameScreen = 77;
  static constexpr int kMainScreen = 4;
  static constexpr int kAccessTokenLoginType = 15;
  static constexpr size_t kMaxGuestId = 254;
  static constexpr int kButtonPriority = -1;
  static constexpr int kPanelButtonPriority = -2;
  static constexpr const char* kButtonLayout = "ccbPic/ccbPic/eft_op_btn.ccbi";
  static constexpr const char* kEntryLayout = "ccbPic/ccbPic/eft_op_ent.ccbi";

  enum Road { E_PLATFORM_ROAD, E_ACCOUNT_ROAD, E_GUEST_ROAD, E_FIRST_START_ROAD };
  // The road of this entry: the platform SDK's when it logs in, else by what "User.Config" holds.
  static Road ChooseRoad();
  // The screen a logged-in player goes to: no role 47, tutorial not started 51, a rename demanded 77, else 4.
  static int NextScreenOf(const CGPlayerBaseInfo& base);
  // A new guest id: the device identifier, then the seconds and microseconds of the time of day; empty
  // without a device identifier.
  static std::string MakeGuestId(const std::string& deviceId, long seconds, long microseconds);

  static LoginLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;
  CGLayoutAnchors& GetLayoutAnchors() override { return m_anchors; }

  void EndterLogin();
  void EnterOpsLogin();
  // The platform SDK finished its login (login_name, nick_name and sid are set): the SDK road's request.
  void OpsLogin();

  void onClickEnter(zivo::Ref* sender, unsigned event);
  void onLoginDirect(zivo::Ref* sender, unsigned event);
  void onClickLogin(zivo::Ref* sender, unsigned event);
  void onClickRegister(zivo::Ref* sender, unsigned event);
  void onLogin(zivo::Ref* sender, unsigned event);
  void onLoginDialogCancel(zivo::Ref* sender, unsigned event);
  void onRegister(zivo::Ref* sender, unsigned event);
  void onRegisterDialogCancel(zivo::Ref* sender, unsigned event);
  // The text of that field of the open dialog, or null without it.
  const char* getAccountName() const;
  const char* getAccountPassword() const;
  const char* getPasswordConfirm() const;

  bool onWebLogin(PackageMessageReturn* reply);
  bool onWebRegister(PackageMessageReturn* reply);
  bool BindOfficialAccount(void* answer);
  void EnterGameCheckPlayAnimation();
  void EndAnimation2();
  void EndAnimation();
  void EnterGame();

  // Server choice.
  std::string GetServerCode() const;
  void UpdateCurrentServerInfo(bool withSelectButton);
  void CreateServerNameLabel(zivo::LabelTTF*& nameLabel, zivo::LabelTTF*& stateLabel, zivo::Node* parent,
                             const CGServerChoice::Server& server, float fontSize);
  void onClickSelectServer(zivo::Ref* sender, unsigned event);
  void onClickServerName(zivo::Ref* sender, unsigned event);

  // For tests and the host's trace.
  const std::string& GetAccount() const { return m_account; }
  const std::string& GetGuestId() const { return m_guestId; }
  bool IsBindRoad() const { return m_bind; }
  bool WillPlayEnterAnimation() const { return m_enterAnimation; }
  CGControlButton* GetStartButton() const { return m_startButton; }
  zivo::Node* GetLoginDialog() const { return m_loginDialog; }
  zivo::Node* GetRegisterDialog() const { return m_registerDialog; }
  zivo::Sprite* GetServerBar() const { return m_serverBar; }
  zivo::Node* GetServerList() const { return m_serverList; }
  zivo::LabelTTF* GetServerNameLabel() const { return m_serverNameLabel; }
  zivo::LabelTTF* GetServerStateLabel() const { return m_serverStateLabel; }
  zivo::LabelTTF* GetVersionLabel() const { return m_versionLabel; }

 private:
  LoginLayer() : m_anchors(3) {}
  void ReadButtonLayout();
  void MakeStartButton(void (LoginLayer::*handler)(zivo::Ref*, unsigned));
  void MakeStrip();
  CGControlButton* AddStripButton(const char* name, const std::string& base, bool ownDisabled,
                                  const zivo::Vec2& position,
                                  void (LoginLayer::*handler)(zivo::Ref*, unsigned));
  zivo::Node* OpenDialog(bool registerDialog);
  VqCursorTextField* AddDialogField(zivo::Node* dialog, const char* caption, const char* placeholder, float y,
                                    bool password, const char* name);
  void CloseDialog(zivo::Node*& dialog);
  void SendLogin(const std::string& sessionId, const std::string& nickName);
  // A local refusal, shown like the server's.
  void ShowCode(int code);
  // What the login and registration replies both do (steps 1 to 6).
  void ApplyLogin(const char* what, const LoginReplyInfo& login);
  void ReportRole();
  // The name and state labels of a server on `parent`, the name and the state each in its own font size.
  void MakeServerLabels(zivo::LabelTTF*& nameLabel, zivo::LabelTTF*& stateLabel, zivo::Node* parent,
                        const CGServerChoice::Server& server, float nameSize, float stateSize);
  void CloseServerList();
  void RemoveAll();

  // The identity of the login under way, copied into "User.Config" after a successful reply.
  std::string m_account;
  std::string m_password;
  std::string m_guestId;
  bool m_bind = false;
  bool m_enterAnimation = false;

  CGLayoutAnchors m_anchors;
  zivo::Node* m_root = nullptr;
  zivo::Node* m_buttonLayout = nullptr;
  zivo::Node* m_entryLayout = nullptr;
  zivo::Sprite* m_strip = nullptr;
  CGControlButton* m_startButton = nullptr;
  zivo::LabelTTF* m_versionLabel = nullptr;
  zivo::Node* m_loginDialog = nullptr;
  zivo::Node* m_registerDialog = nullptr;
  VqCursorTextField* m_accountField = nullptr;
  VqCursorTextField* m_passwordField = nullptr;
  VqCursorTextField* m_confirmField = nullptr;
  zivo::Sprite* m_serverBar = nullptr;
  zivo::LabelTTF* m_serverNameLabel = nullptr;
  zivo::LabelTTF* m_serverStateLabel = nullptr;
  CGControlButton* m_selectServerButton = nullptr;
  zivo::Node* m_serverList = nullptr;
  std::vector<CGServerChoice::Server> m_servers;  // the list the open pop-up shows
};
