/*
 * Runs the login screen: it builds the buttons that suit the stored identity, sends login and
 * register requests, and on a good reply stores the identity and moves to the next screen. The
 * account, password and guest id of an attempt wait in members until the reply, whose handler
 * compares them with the user config and writes them there. Buttons, strip and server bar hang on
 * numbered anchors, and a piece without its anchor is left out. Node pointers also tell whether a
 * piece is shown, so they are set to null when it is removed.
 */
#include "account/login/LoginLayer.h"

#include <algorithm>
#include <memory>

#include "account/login/CGAccountInputCheck.h"
#include "common/CGTextFormatter.h"
#include "common/GameClock.h"
#include "common/GameCommon.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGUserConfig.h"
#include "core/message/AccountMessages.h"
#include "core/net/CGGameOpenLogger.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/sound/CGSoundManager.h"
#include "engine/base/Create.h"
#include "engine/control/ScrollView.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGVisibleArea.h"
#include "ui/widget/VqCursorTextField.h"

namespace {

constexpr const char* kFont = "Thonburi";
const zivo::Color3B kVersionColour(248, 222, 171);
const zivo::Color3B kCaptionColour(253, 246, 204);
const zivo::Color3B kServerNameColour(252, 236, 185);
constexpr float kDialogY = 500;
constexpr int kDialogZ = 3;
constexpr int kServerListZ = 1;
constexpr int kServerBarZ = 2;
constexpr int kMaxFieldCharacters = 20;
constexpr size_t kMaxServerText = 127;
constexpr float kRowHeight = 89;
constexpr float kListWidth = 477;
constexpr float kScrollWidth = 428;
constexpr float kScrollHeight = 356;

std::string Text(const char* key) { return TextString::GetTextString(key); }

zivo::LabelTTF* MakeLabel(const std::string& text, float size, const zivo::Color3B& colour) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, kFont, size);
  if (label) {
    label->setColor(colour);
    label->setHorizontalAlignment(zivo::E_ALIGN_CENTER);
  }
  return label;
}

// A missing node counts as 0 wide, and fractions are dropped.
int WidthOf(const zivo::Node* node) { return node ? static_cast<int>(node->getContentSize().width) : 0; }

// The name and the state label side by side, centred together in `width` points from `left` (whole points,
// as the server bar has always placed them).
void PlaceSideBySide(zivo::Node* name, zivo::Node* state, int width, int left, float y) {
  const int w1 = WidthOf(name);
  const int w2 = WidthOf(state);
  // With width 300, left 50 and labels 120 and 80 wide, start is 100, the name's middle 160 and
  // the state's middle 260. Labels wider than the room give a negative remainder, so they stick
  // out on both sides.
  const int start = (width - w1 - w2) / 2 + left;
  name->setPosition(static_cast<float>(start + w1 / 2), y);
  state->setPosition(static_cast<float>(start + w1 + w2 / 2), y);
}

// Lets the log tell whether a value is set without printing it.
const char* Presence(const std::string& value) { return value.empty() ? "none" : "stored"; }

}  // namespace

LoginLayer* LoginLayer::create() {
  auto* layer = new LoginLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool LoginLayer::init() {
  if (!CGScreenLayer::init()) return false;
  setTouchEnabled(true);
  m_root = zivo::Node::create();
  // The root carries the button layout, the dialogs, the server list and the entry layout; without
  // it creation fails. The version label goes on the layer itself.
  if (!m_root) return false;
  m_root->setName("loginRoot");
  addChild(m_root);
  return true;
}

// The order is the rule: platform login wins over anything stored, and a stored account wins over
// a stored guest id. With both stored, as after a guest has registered, the account road is taken.
LoginLayer::Road LoginLayer::ChooseRoad() {
  if (AccessPlatForm::bOpsLogin) return E_PLATFORM_ROAD;
  const CGUserConfig* config = CGUserConfig::Create();
  if (!config->m_account.empty()) return E_ACCOUNT_ROAD;
  if (!config->m_deviceId.empty()) return E_GUEST_ROAD;
  return E_FIRST_START_ROAD;
}

// The first test that fits decides, so the player id comes before the fields that describe a
// player. Id 7 with m_tutorial 1 and m_needRename 0 goes to the main screen; the same player with
// m_tutorial 0 goes to the comic first.
int LoginLayer::NextScreenOf(const CGPlayerBaseInfo& base) {
  if (base.m_playerId <= 0) return kCreatePlayerScreen;
  if (base.m_tutorial == 0) return kTutorialComicScreen;
  if (base.m_needRename != 0) return kRenameScreen;
  return kMainScreen;
}

// The parts are joined without separator or padding: "ab", 12 and 34 give "ab1234". The cut takes
// from the end, so a long device id loses digits of the time first. An empty result tells the
// caller that no guest login is possible.
std::string LoginLayer::MakeGuestId(const std::string& deviceId, long seconds, long microseconds) {
  if (deviceId.empty()) return "";
  std::string id = deviceId + std::to_string(seconds) + std::to_string(microseconds);
  if (id.size() > kMaxGuestId) id.resize(kMaxGuestId);
  return id;
}

void LoginLayer::registerWithTouchDispatcher() {
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

// A touch that gets as far as the layer closes an open server list; without a list the call does
// nothing.
bool LoginLayer::touchBegan(zivo::Touch*) {
  CloseServerList();
  return true;
}

void LoginLayer::onEnter() {
  CGGameOpenLogger::Create()->Log();
  CGScreenLayer::onEnter();
  // Builds the screen anew on each entry, which works because onExit has removed the pieces; the
  // make functions skip what already exists.
  EndterLogin();
}

void LoginLayer::onExit() {
  RemoveAll();
  CGScreenLayer::onExit();
}

// The order of the list matters: the button layout comes after the start button, strip and server
// bar that hang on its anchors. Were it removed first, their pointers could name nodes already
// gone when their turn came.
void LoginLayer::RemoveAll() {
  for (zivo::Node** node :
       {reinterpret_cast<zivo::Node**>(&m_startButton), reinterpret_cast<zivo::Node**>(&m_strip),
        &m_loginDialog, &m_registerDialog, reinterpret_cast<zivo::Node**>(&m_serverBar), &m_serverList,
        &m_buttonLayout, &m_entryLayout}) {
    if (*node) (*node)->removeFromParentAndCleanup(true);
    *node = nullptr;
  }
  m_anchors.Clear();
  // These were children of the nodes removed above and went with them, so only the pointers are
  // left to clear.
  m_serverNameLabel = m_serverStateLabel = nullptr;
  m_selectServerButton = nullptr;
  m_accountField = m_passwordField = m_confirmField = nullptr;
  m_servers.clear();
}

void LoginLayer::EndterLogin() {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  model->m_refreshShopItem = true;
  // A token from an earlier login must not outlive the return to this screen; onWebLogin stores
  // the next one.
  model->m_accessToken.clear();

  const int version = CGClientConfig::Create()->GetLocalVersion();
  // RemoveAll does not touch this label, so the one from the entry before is replaced here.
  if (m_versionLabel) m_versionLabel->removeFromParentAndCleanup(true);
  // The first number is fixed; a local version of 12000345 shows as V1.12.345.
  m_versionLabel = MakeLabel(CGTextFormatter::Format("V%d.%d.%d", 1, version / 1000000, version % 10000), 30,
                             kVersionColour);
  if (m_versionLabel) {
    m_versionLabel->setName("versionLabel");
    m_versionLabel->setAnchorPoint(zivo::Vec2(0, 0));
    m_versionLabel->setPosition(20, 919);
    addChild(m_versionLabel);
  }

  // The guest id is a credential: the log says only whether one is stored.
  const CGUserConfig* config = CGUserConfig::Create();
  GameCommon::GameLog("EndterLogin account :%s", config->m_account.c_str());
  GameCommon::GameLog("EndterLogin deviceid:%s", Presence(config->m_deviceId));
  GameCommon::GameLog("EndterLogin bOpsLogin:%d", AccessPlatForm::bOpsLogin ? 1 : 0);
  // The platform road is built separately and has no account strip, so the switch below does not
  // meet E_PLATFORM_ROAD and its default is the first start.
  if (AccessPlatForm::bOpsLogin) {
    GameCommon::GameLog("EnterOpsLogin()");
    EnterOpsLogin();
    return;
  }

  ReadButtonLayout();
  switch (ChooseRoad()) {
    case E_ACCOUNT_ROAD:
      MakeStartButton(&LoginLayer::onClickEnter);
      break;
    case E_GUEST_ROAD:
      MakeStrip();
      AddStripButton("bindButton", "UI/StartMenu/Bind", false, zivo::Vec2(275, 50),
                     &LoginLayer::onClickRegister);
      // Makes the register dialog show the bind title. The request is the same as for a plain
      // registration; the stored guest id travels with it.
      m_bind = true;
      MakeStartButton(&LoginLayer::onLoginDirect);
      break;
    default:
      MakeStrip();
      AddStripButton("loginButton", "UI/StartMenu/Login", true, zivo::Vec2(410, 50),
                     &LoginLayer::onClickLogin);
      AddStripButton("registerButton", "UI/StartMenu/Register", true, zivo::Vec2(139, 50),
                     &LoginLayer::onClickRegister);
      m_bind = false;
      // Without a device identifier MakeGuestId has nothing to build on, so only login and
      // register are offered.
      if (!zivo::Device::getDeviceIdentifier().empty()) MakeStartButton(&LoginLayer::onLoginDirect);
      break;
  }

  CGUserConfig* settings = CGUserConfig::Create();
  // Changes the server in the user config in place and does not save it. It must come before the
  // bar is drawn, which reads the server from there.
  CGServerChoice::ChooseDefault(settings->m_server, CGServerChoice::Offered());
  UpdateCurrentServerInfo(true);
}

// The stored identity plays no part here: the start button is the only way in, and its handler
// hands over to the platform.
void LoginLayer::EnterOpsLogin() {
  ReadButtonLayout();
  MakeStartButton(&LoginLayer::onClickEnter);
  CGUserConfig* settings = CGUserConfig::Create();
  CGServerChoice::ChooseDefault(settings->m_server, CGServerChoice::Offered());
  UpdateCurrentServerInfo(true);
}

void LoginLayer::ReadButtonLayout() {
  // The layout stays until RemoveAll, so a second call within the same entry adds nothing.
  if (m_buttonLayout) return;
  CGCCBLayouts::Read read = CGCCBLayouts::ReadWithItsNames(kButtonLayout, this);
  if (!read.root) return;
  m_buttonLayout = read.root;
  m_root->addChild(m_buttonLayout);
  if (read.animation) read.animation->setCompletionCallback(this, &LoginLayer::EndAnimation);
}

// The handler decides which road the button takes. An existing button keeps its first handler, so
// changing the road needs a RemoveAll before.
void LoginLayer::MakeStartButton(void (LoginLayer::*handler)(zivo::Ref*, unsigned)) {
  zivo::Node* anchor = m_anchors.Get(3);
  if (!anchor || m_startButton) return;
  m_startButton = CGControlButton::CreateWithImages(
      "UI/StartMenu/StartGameBtn1.png", "UI/StartMenu/StartGameBtn2.png", "UI/StartMenu/StartGameBtn1.png");
  if (!m_startButton) return;
  m_startButton->setName("startButton");
  m_startButton->setTouchPriority(kButtonPriority);
  m_startButton->addTargetWithActionForControlEvents(this, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  anchor->addChild(m_startButton);
}

void LoginLayer::MakeStrip() {
  zivo::Node* anchor = m_anchors.Get(1);
  if (!anchor || m_strip) return;
  m_strip = zivo::Sprite::create("UI/StartMenu/BtnBak.png");
  if (!m_strip) return;
  m_strip->setName("accountStrip");
  anchor->addChild(m_strip);
}

// The base name gets a number for each picture: "UI/StartMenu/Bind" without a disabled picture of
// its own uses Bind1, Bind2 and Bind1 again. The position counts within the strip.
CGControlButton* LoginLayer::AddStripButton(const char* name, const std::string& base, bool ownDisabled,
                                            const zivo::Vec2& position,
                                            void (LoginLayer::*handler)(zivo::Ref*, unsigned)) {
  if (!m_strip) return nullptr;
  CGControlButton* button = CGControlButton::CreateWithImages(base + "1.png", base + "2.png",
                                                              base + (ownDisabled ? "3.png" : "1.png"));
  if (!button) return nullptr;
  button->setName(name);
  button->setTouchPriority(kButtonPriority);
  button->setPosition(position);
  button->addTargetWithActionForControlEvents(this, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_strip->addChild(button);
  return button;
}

// Roads.

void LoginLayer::onLoginDirect(zivo::Ref*, unsigned) {
  std::string guestId = CGUserConfig::Create()->m_deviceId;
  if (guestId.empty()) {
    const GameClock::TimeVal now = GameClock::now();
    guestId = MakeGuestId(zivo::Device::getDeviceIdentifier(), static_cast<long>(now.seconds),
                          static_cast<long>(now.micros));
    if (guestId.empty()) return;
  }
  // ApplyLogin writes these members to the user config, so a guest login must not carry over what
  // a dialog left in them.
  m_account.clear();
  m_password.clear();
  m_guestId = guestId;
  // The guest id travels as the session id of the request.
  SendLogin(m_guestId, "");
  // Asks for the entry animation once the reply is good; a refused reply takes the wish back.
  m_enterAnimation = true;
}

void LoginLayer::onClickEnter(zivo::Ref*, unsigned) {
  GameCommon::GameLog("onClickEnter begin!!");
  // On the platform road nothing is sent from here; the request goes out in OpsLogin, with the
  // values the platform supplies.
  if (AccessPlatForm::bOpsLogin) AccessPlatForm::PlatformLogin();
  GameCommon::GameLog("onClickEnter End!!");
  if (AccessPlatForm::bOpsLogin) return;
  const CGUserConfig* config = CGUserConfig::Create();
  // All three are loaded again because a dialog may have changed the members. As they then equal
  // the config, ApplyLogin has nothing to save.
  m_account = config->m_account;
  m_password = config->m_password;
  m_guestId = config->m_deviceId;
  SendLogin("", "");
  m_enterAnimation = true;
}

// The platform's name takes the place of the account and no password is kept; the platform's
// session id and nick name go into the request.
void LoginLayer::OpsLogin() {
  m_account = AccessPlatForm::login_name;
  m_password.clear();
  SendLogin(AccessPlatForm::sid, AccessPlatForm::nick_name);
  m_enterAnimation = true;
}

// Dialog login. The entry animation is not asked for, so a good reply leads straight into the
// game.
void LoginLayer::onLogin(zivo::Ref*, unsigned) {
  const char* account = getAccountName();
  const char* password = getAccountPassword();
  // A missing field gives null, which becomes empty text and is then refused by the check.
  m_account = account ? account : "";
  m_password = password ? password : "";
  // Taken from the config so that ApplyLogin writes the stored guest id back unchanged.
  m_guestId = CGUserConfig::Create()->m_deviceId;
  if (int code = CGAccountInputCheck::CheckLogin(m_account, m_password)) {
    ShowCode(code);
    return;
  }
  SendLogin("", "");
}

void LoginLayer::onRegister(zivo::Ref*, unsigned) {
  const char* account = getAccountName();
  const char* password = getAccountPassword();
  const char* confirm = getPasswordConfirm();
  m_account = account ? account : "";
  m_password = password ? password : "";
  m_guestId = CGUserConfig::Create()->m_deviceId;
  // A missing confirmation counts as empty and cannot match, since the password is known not to be
  // empty by the time the two are compared.
  if (int code = CGAccountInputCheck::CheckRegister(m_account, m_password, confirm ? confirm : "")) {
    ShowCode(code);
    return;
  }
  PackageMessageCreateAccount request;
  request.m_accountName = m_account;
  request.m_password = m_password;
  // Empty when no guest id is stored; otherwise it lets the request name the guest along with the
  // new account.
  request.m_guestId = m_guestId;
  request.m_loginType = static_cast<short>(AccessPlatForm::loginType);
  request.m_deviceId = zivo::Device::getDeviceIdentifier();
  WebClient::GetInstance()->send(&request, this, &LoginLayer::onWebRegister);
}

// Account and password come from the members, so callers set those first. The guest id is sent
// only when a caller passes it as the session id.
void LoginLayer::SendLogin(const std::string& sessionId, const std::string& nickName) {
  PackageMessageLogin request;
  request.m_loginType = static_cast<short>(AccessPlatForm::loginType);
  request.m_accountName = m_account;
  request.m_password = m_password;
  request.m_sessionId = sessionId;
  request.m_nickName = nickName;
  request.m_deviceId = zivo::Device::getDeviceIdentifier();
  WebClient::GetInstance()->send(&request, this, &LoginLayer::onWebLogin);
}

// Wraps a local code in a reply object, so a failed input check is shown the same way as a refusal
// from the server. Without a running scene nothing is shown.
void LoginLayer::ShowCode(int code) {
  PackageMessageReturnLogin refusal;
  refusal.m_iReturnCode = code;
  if (LoginScene* scene = LoginScene::GetRunning()) scene->DefaultMessageError(&refusal);
}

// Dialogs.

void LoginLayer::onClickLogin(zivo::Ref*, unsigned) {
  // A second click while the dialog is open would put another one on top and lose the pointer to
  // the first.
  if (m_loginDialog) return;
  m_loginDialog = OpenDialog(false);
}

void LoginLayer::onClickRegister(zivo::Ref*, unsigned) {
  if (m_registerDialog) return;
  m_registerDialog = OpenDialog(true);
}

void LoginLayer::onLoginDialogCancel(zivo::Ref*, unsigned) { CloseDialog(m_loginDialog); }

void LoginLayer::onRegisterDialogCancel(zivo::Ref*, unsigned) { CloseDialog(m_registerDialog); }

// Builds either dialog and returns null when its panel cannot be made, so the caller's pointer
// stays null and a later click tries again. Both dialogs use the same three field pointers, which
// belong to the one opened last.
zivo::Node* LoginLayer::OpenDialog(bool registerDialog) {
  zivo::Scale9Sprite* panelImage = zivo::Scale9Sprite::create("UI/StartMenu/DialogBak.png");
  CGControlButton* dialog = panelImage ? CGControlButton::create(panelImage) : nullptr;
  if (!dialog) return nullptr;
  // The panel is a control with the screen buttons' priority but no handler; these two settings
  // keep its picture at its size and still under a touch.
  dialog->setAdjustBackgroundImage(false);
  dialog->setZoomOnTouchDown(false);
  dialog->setTouchPriority(kButtonPriority);
  dialog->setName(registerDialog ? "registerDialog" : "loginDialog");
  dialog->setPosition(CGVisibleCentre().x, kDialogY);
  m_root->addChild(dialog, kDialogZ);

  const char* title = !registerDialog ? "UI/StartMenu/LoginTitle.png"
                      : m_bind        ? "UI/StartMenu/BindTitle.png"
                                      : "UI/StartMenu/RegisterTitle.png";
  if (zivo::Sprite* titleImage = zivo::Sprite::create(title)) {
    titleImage->setName("dialogTitle");
    titleImage->setPosition(306, 450);
    dialog->addChild(titleImage);
  }
  // The register dialog has three rows 98 apart (365, 267, 169), the login dialog two (340, 220);
  // the third value is used only for the confirmation.
  const float rows[] = {registerDialog ? 365.0f : 340.0f, registerDialog ? 267.0f : 220.0f, 169.0f};
  m_accountField = AddDialogField(dialog, "USER_NAME", "USER_NAME_INPUT_TIP", rows[0], false, "accountField");
  m_passwordField =
      AddDialogField(dialog, "USER_PASSWORD", "USER_PASSWORD_INPUT_TIP", rows[1], true, "passwordField");
  // Cleared for the login dialog, so that getPasswordConfirm does not reach for a field of another
  // dialog.
  m_confirmField = registerDialog
                       ? AddDialogField(dialog, "USER_PASSWORD_CONFIRM", "USER_PASSWORD_CONFIRM_INPUT_TIP",
                                        rows[2], true, "confirmField")
                       : nullptr;

  const std::string action = registerDialog ? "UI/StartMenu/RegisterBtn" : "UI/StartMenu/LoginBtn";
  const std::pair<std::string, zivo::Vec2> buttons[] = {{action, zivo::Vec2(160, 68)},
                                                        {"UI/StartMenu/CancelBtn", zivo::Vec2(453, 68)}};
  for (int i = 0; i < 2; ++i) {
    CGControlButton* button = CGControlButton::CreateWithImages(
        buttons[i].first + "1.png", buttons[i].first + "2.png", buttons[i].first + "3.png");
    // A button without its pictures is left out, and the other one is still made.
    if (!button) continue;
    button->setTouchPriority(kPanelButtonPriority);
    button->setPosition(buttons[i].second);
    // Index 0 is the confirming button and 1 the cancelling one; each dialog cancels through its
    // own handler because each has its own pointer to clear.
    void (LoginLayer::*handler)(zivo::Ref*, unsigned) =
        i == 0 ? (registerDialog ? &LoginLayer::onRegister : &LoginLayer::onLogin)
               : (registerDialog ? &LoginLayer::onRegisterDialogCancel : &LoginLayer::onLoginDialogCancel);
    button->setName(i == 0 ? "dialogOk" : "dialogCancel");
    button->addTargetWithActionForControlEvents(this, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    dialog->addChild(button);
  }
  return dialog;
}

// Returns null when the box or the text field cannot be made. The caption may be on the dialog by
// then, and the getters answer null for such a field.
VqCursorTextField* LoginLayer::AddDialogField(zivo::Node* dialog, const char* caption,
                                              const char* placeholder, float y, bool password,
                                              const char* name) {
  if (zivo::LabelTTF* label = MakeLabel(Text(caption), 32, kCaptionColour)) {
    label->setHorizontalAlignment(zivo::E_ALIGN_RIGHT);
    // Anchored at its right edge: the caption ends at 153 and the box starts at 168, so the gap of
    // 15 stays whatever the length of the text.
    label->setAnchorPoint(zivo::Vec2(1, 0.5f));
    label->setPosition(153, y);
    dialog->addChild(label);
  }
  zivo::Sprite* background = zivo::Sprite::create("UI/StartMenu/InputBak.png");
  if (!background) return nullptr;
  background->setAnchorPoint(zivo::Vec2(0, 0.5f));
  background->setPosition(168, y);
  dialog->addChild(background);
  VqCursorTextField* field =
      VqCursorTextField::textFieldWithPlaceHolder(Text(placeholder).c_str(), kFont, 32);
  if (!field) return nullptr;
  field->setName(name);
  // Counted within the box, because the field is its child.
  field->setPosition(196, 37);
  field->setDesignedSize(zivo::Size(338, 60));
  field->setLimitNum(kMaxFieldCharacters);
  field->setColor(zivo::Color3B(0, 0, 0));
  field->setIsPsw(password);
  background->addChild(field);
  return field;
}

// Takes the caller's pointer by reference and clears it, which allows the dialog to be opened
// again. The fields are children of the dialog, so their pointers must go with it.
void LoginLayer::CloseDialog(zivo::Node*& dialog) {
  if (!dialog) return;
  dialog->removeFromParentAndCleanup(true);
  dialog = nullptr;
  m_accountField = m_passwordField = m_confirmField = nullptr;
}

// Null means that there is no such field at the moment, while an empty field gives empty text.
const char* LoginLayer::getAccountName() const {
  return m_accountField ? m_accountField->getString().c_str() : nullptr;
}

const char* LoginLayer::getAccountPassword() const {
  return m_passwordField ? m_passwordField->getString().c_str() : nullptr;
}

const char* LoginLayer::getPasswordConfirm() const {
  return m_confirmField ? m_confirmField->getString().c_str() : nullptr;
}

// Replies.

void LoginLayer::ApplyLogin(const char* what, const LoginReplyInfo& login) {
  CGUserConfig* config = CGUserConfig::Create();
  // Identities are not logged: only whether the stored and the new one are set.
  GameCommon::GameLog("%s Success! account %s : %s", what, config->m_account.c_str(), m_account.c_str());
  GameCommon::GameLog("%s Success! deviceid %s : %s", what, Presence(config->m_deviceId),
                      Presence(m_guestId));

  CGPlayerClientInfoManager::Instance()->ApplyLoginReply(login);
  // Set before any further request goes out.
  WebClient::GetInstance()->SetMessageIndex(login.m_verification);
  // The file is written only when the identity changed, so repeated logins with the same data
  // cause no save.
  if (config->m_account != m_account || config->m_password != m_password || config->m_deviceId != m_guestId) {
    config->m_account = m_account;
    config->m_password = m_password;
    config->m_deviceId = m_guestId;
    config->Save();
  }
}

// Handles the reply to SendLogin, which is why the cast below holds. A refusal leaves the config
// and the model as they were.
bool LoginLayer::onWebLogin(PackageMessageReturn* message) {
  if (message->m_iReturnCode != 0) {
    // Otherwise a later login from the dialog would play the animation this attempt asked for.
    m_enterAnimation = false;
    return false;
  }
  auto* reply = static_cast<PackageMessageReturnLogin*>(message);
  ApplyLogin("onWebLogin", reply->m_login);
  // Must come before ReportRole, which passes the token on from the model.
  CGPlayerClientInfoManager::Instance()->m_accessToken = reply->m_accessToken;
  // The login is good, but entry waits: the box leads to the register dialog, and registering
  // there enters the game through onWebRegister.
  if (reply->m_bindOfficialAccount) {
    // Placed in the config because onRegister takes the guest id from there. It is not saved here
    // and reaches the file with the next Save.
    if (!reply->m_guestAccountId.empty()) CGUserConfig::Create()->m_deviceId = reply->m_guestAccountId;
    if (LoginScene* scene = LoginScene::GetRunning()) {
      scene->MessageBox(0, Text("BIND_OFFICIAL_ACCOUNT_TIP"), this, &LoginLayer::BindOfficialAccount);
    }
  } else {
    EnterGameCheckPlayAnimation();
  }
  ReportRole();
  return true;
}

// Reads the role from the model and the server from the user config, so it runs after ApplyLogin
// has filled the model.
void LoginLayer::ReportRole() {
  const CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  const CGPlayerBaseInfo& base = model->m_playerInfo.m_baseInfo;
  const CGServerChoice::Server& server = CGUserConfig::Create()->m_server;
  AccessPlatForm::PlatformSetRoleID(base.m_playerId);
  AccessPlatForm::PlatformSetRoleName(base.m_roleName);
  AccessPlatForm::PlatformSetLevel(base.m_level);
  AccessPlatForm::PlatformSetServerID(server.m_code);
  AccessPlatForm::PlatformSetServerName(server.m_name);
  // The token is passed on for this login type only; the others report just role and server.
  if (AccessPlatForm::loginType == kAccessTokenLoginType) {
    AccessPlatForm::PlatformSetAccessToken(model->m_accessToken);
    AccessPlatForm::PlatSpecialCase(2);
  }
}

// The reply brings the same login data as a login does, so no second request is needed, and the
// game is entered without the entry animation.
bool LoginLayer::onWebRegister(PackageMessageReturn* message) {
  if (message->m_iReturnCode != 0) return false;
  ApplyLogin("onWebRegister", static_cast<PackageMessageReturnCreateAccount*>(message)->m_login);
  EnterGame();
  return true;
}

bool LoginLayer::BindOfficialAccount(void*) {
  // The flag still stands from the login that led here; the registration that follows enters
  // directly and would leave it set.
  m_enterAnimation = false;
  // The handler uses neither argument, so null and 0 will do. A register dialog that is already
  // open stays as it is.
  onClickRegister(nullptr, 0);
  return true;
}

void LoginLayer::EnterGameCheckPlayAnimation() {
  if (!m_enterAnimation) {
    EnterGame();
    return;
  }
  // Used up here, so one request plays the animation at most once.
  m_enterAnimation = false;
  CGCCBLayouts::Read read = CGCCBLayouts::ReadWithItsNames(kEntryLayout, this);
  if (!read.root || !read.animation) {
    // Without its animation the entry would wait for nothing.
    EnterGame();
    return;
  }
  // Drops the layout of an earlier run before its pointer is overwritten.
  if (m_entryLayout) m_entryLayout->removeFromParentAndCleanup(true);
  m_entryLayout = read.root;
  m_entryLayout->setName("entryLayout");
  m_root->addChild(m_entryLayout);
  // Hidden while the animation plays, so the start button cannot send another login.
  if (m_startButton) m_startButton->setVisible(false);
  // From here on the entry depends on this callback, which calls EnterGame.
  read.animation->setCompletionCallback(this, &LoginLayer::EndAnimation2);
}

void LoginLayer::EndAnimation2() { EnterGame(); }

// Nothing follows the button layout's own animation.
void LoginLayer::EndAnimation() {}

// The last step of each road. It decides the next screen from the player data in the model, so
// ApplyLogin must have run. Without a running scene only the music and the model change.
void LoginLayer::EnterGame() {
  CGSoundManager::Create()->PlayBGM(0, true);
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  const int next = NextScreenOf(model->m_playerInfo.m_baseInfo);
  // Set only when the player goes straight to the main screen, not on the way to creation, comic
  // or rename.
  if (next == kMainScreen) model->m_bClearCache = true;
  model->m_oldSlotNum = model->m_playerInfo.m_baseInfo.m_slot;
  model->m_bShowLoginBillboardLayer = true;
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(kScreenId, next, nullptr, false);
}

// Server choice.

std::string LoginLayer::GetServerCode() const {
  return CGServerChoice::GetServerCode(CGUserConfig::Create()->m_server, CGServerChoice::Offered());
}

// Draws the server in the user config, so callers change the config first. The bar is made once
// and kept; later calls replace only its labels and may take the select button away.
void LoginLayer::UpdateCurrentServerInfo(bool withSelectButton) {
  const CGServerChoice::Server& server = CGUserConfig::Create()->m_server;
  // No usable server: code 4 is shown, and a bar that is already there stays unchanged.
  if (server.m_address.empty()) {
    ShowCode(4);
    return;
  }
  if (!m_serverBar) {
    zivo::Node* anchor = m_anchors.Get(2);
    m_serverBar = anchor ? zivo::Sprite::create("UI/StartMenu/BtnBak.png") : nullptr;
    if (!m_serverBar) return;
    m_serverBar->setName("serverBar");
    anchor->addChild(m_serverBar, kServerBarZ);
    if (withSelectButton) {
      m_selectServerButton = CGControlButton::CreateWithImages("UI/StartMenu/SelectServerBtn1.png",
                                                               "UI/StartMenu/SelectServerBtn2.png",
                                                               "UI/StartMenu/SelectServerBtn1.png");
      if (m_selectServerButton) {
        m_selectServerButton->setName("selectServerButton");
        m_selectServerButton->setTouchPriority(kButtonPriority);
        m_selectServerButton->setPosition(445, 50);
        m_selectServerButton->addTargetWithActionForControlEvents(this, &LoginLayer::onClickSelectServer,
                                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
        m_serverBar->addChild(m_selectServerButton);
      }
    }
    // A new bar has no labels yet, and the removal below must not touch pointers from an older
    // one.
    m_serverNameLabel = m_serverStateLabel = nullptr;
  } else if (!withSelectButton && m_selectServerButton) {
    m_selectServerButton->removeFromParentAndCleanup(true);
    m_selectServerButton = nullptr;
  }
  // Text, colour and width can all change with the server, so the labels are made again.
  if (m_serverNameLabel) m_serverNameLabel->removeFromParentAndCleanup(true);
  if (m_serverStateLabel) m_serverStateLabel->removeFromParentAndCleanup(true);
  MakeServerLabels(m_serverNameLabel, m_serverStateLabel, m_serverBar, server, 34, 36);
  if (!m_serverNameLabel || !m_serverStateLabel) return;
  m_serverNameLabel->setName("serverName");
  m_serverStateLabel->setName("serverState");
  const bool button = m_selectServerButton != nullptr;
  // With the select button at 445 the labels are centred in the 300 points from 50; without it
  // they get the full 549.
  PlaceSideBySide(m_serverNameLabel, m_serverStateLabel, button ? 300 : 549, button ? 50 : 0, 50);
}

// The version for the list rows, where name and state have the same size; the bar uses 34 and 36.
void LoginLayer::CreateServerNameLabel(zivo::LabelTTF*& nameLabel, zivo::LabelTTF*& stateLabel,
                                       zivo::Node* parent, const CGServerChoice::Server& server,
                                       float fontSize) {
  MakeServerLabels(nameLabel, stateLabel, parent, server, fontSize, fontSize);
}

// Either label can come back null, and only those that exist are added, so callers test both
// before placing them. The parent must not be null.
void LoginLayer::MakeServerLabels(zivo::LabelTTF*& nameLabel, zivo::LabelTTF*& stateLabel, zivo::Node* parent,
                                  const CGServerChoice::Server& server, float nameSize, float stateSize) {
  // The format text takes the id and then the name; the result is cut to 127 bytes.
  nameLabel = MakeLabel(CGTextFormatter::Format(Text("SERVER_ID"), server.m_id, server.m_name.c_str())
                            .substr(0, kMaxServerText),
                        nameSize, kServerNameColour);
  const CGServerChoice::Colour colour = CGServerChoice::StateColour(server.m_status);
  stateLabel = MakeLabel(Text(CGServerChoice::StateTextKey(server.m_status)), stateSize,
                         zivo::Color3B(colour.r, colour.g, colour.b));
  if (nameLabel) parent->addChild(nameLabel);
  if (stateLabel) parent->addChild(stateLabel);
}

void LoginLayer::onClickSelectServer(zivo::Ref*, unsigned) {
  // The same button opens and closes the list.
  if (m_serverList) {
    CloseServerList();
    return;
  }
  // Kept for as long as the list is open, because each row's tag is an index into it.
  m_servers = CGServerChoice::Offered();
  const int count = static_cast<int>(m_servers.size());
  // One entry gives 146 and three give 324. From four on it stays at 413, which is exactly four
  // rows (4 * 89 + 57).
  const float height = count > 3 ? 413 : kRowHeight * count + 57;
  zivo::Scale9Sprite* image = zivo::Scale9Sprite::create("UI/StartMenu/ServerListBG.png");
  if (!image) return;
  image->setPreferredSize(zivo::Size(kListWidth, height));
  CGControlButton* list = CGControlButton::create(image);
  if (!list) return;
  list->setAdjustBackgroundImage(false);
  list->setZoomOnTouchDown(false);
  list->setTouchPriority(kButtonPriority);
  list->setPreferredSize(zivo::Size(kListWidth, height));
  list->setName("serverList");
  // Anchored at the bottom edge, so a longer list grows upwards from 287.
  list->setAnchorPoint(zivo::Vec2(0.5f, 0));
  list->setPosition(320, 287);
  m_root->addChild(list, kServerListZ);
  // Set as soon as the panel is on screen, so CloseServerList can remove it even if the scroll
  // view below fails.
  m_serverList = list;

  zivo::Node* rowParent = list;
  const float contentHeight = kRowHeight * count - 23;
  // Four rows fit the panel; from the fifth on they go into a scroll view 356 high, the height of
  // four rows.
  if (count >= 5) {
    zivo::ScrollView* scroll = zivo::ScrollView::create(zivo::Size(kScrollWidth, kScrollHeight));
    if (!scroll) return;
    scroll->setName("serverScroll");
    scroll->setDirection(zivo::ScrollView::E_DIRECTION_VERTICAL);
    scroll->setBounceable(false);
    scroll->setClippingToBounds(true);
    scroll->setTouchPriority(kPanelButtonPriority);
    scroll->setAnchorPoint(zivo::Vec2(0, 0));
    scroll->setPosition(24, 27);
    scroll->setContentSize(zivo::Size(kScrollWidth, contentHeight));
    // Starts at the top of the list: five rows are 422 high, which gives an offset of 356 - 422 =
    // -66.
    scroll->setContentOffset(zivo::Vec2(0, kScrollHeight - contentHeight));
    list->addChild(scroll);
    rowParent = scroll;
  }
  for (int i = 0; i < count; ++i) {
    CGControlButton* row = CGControlButton::CreateWithImages("UI/StartMenu/ServerListBar1.png",
                                                             "UI/StartMenu/ServerListBar2.png",
                                                             "UI/StartMenu/ServerListBar1.png");
    if (!row) continue;
    row->setName("serverRow" + std::to_string(i));
    row->setTag(i);
    row->setTouchPriority(kPanelButtonPriority);
    row->addTargetWithActionForControlEvents(this, &LoginLayer::onClickServerName,
                                             zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    if (count >= 5) {
      row->setEnableTouchMove(true);
      row->setAnchorPoint(zivo::Vec2(0, 0));
      // Counts down from the top of the content: with five rows the first stands at 333 and the
      // second at 244.
      row->setPosition(0, contentHeight - kRowHeight * (i + 1));
      rowParent->addChild(row);
    } else {
      row->setAnchorPoint(zivo::Vec2(0.5f, 0));
      // Two rows make the panel 235 high and stand at 143 and 54; the last row comes to 54 for
      // each count without scrolling.
      row->setPosition(238, height - 92 - kRowHeight * i);
      rowParent->addChild(row);
    }
    zivo::LabelTTF* name = nullptr;
    zivo::LabelTTF* state = nullptr;
    CreateServerNameLabel(name, state, row, m_servers[i], 32);
    // Only the placing is skipped; the row stays and can still be chosen.
    if (!name || !state) continue;
    PlaceSideBySide(name, state, static_cast<int>(kScrollWidth), 0, 33);
  }
}

// A missing sender gives -1, and an index outside the list changes nothing; the list closes in
// either case.
void LoginLayer::onClickServerName(zivo::Ref* sender, unsigned) {
  const int index = sender ? static_cast<zivo::Node*>(sender)->getTag() : -1;
  if (index >= 0 && index < static_cast<int>(m_servers.size())) {
    CGUserConfig* config = CGUserConfig::Create();
    // Taken from the entries the rows were built from, since a newly fetched list could have
    // another order. Saved at once, so the choice does not depend on a login that succeeds.
    config->m_server = m_servers[index];
    config->Save();
    UpdateCurrentServerInfo(true);
  }
  // Comes last because it removes the row that sent the event; the sender must not be used after
  // it.
  CloseServerList();
}

void LoginLayer::CloseServerList() {
  // Called for touches on the layer too, so a list that is not open is the normal case.
  if (!m_serverList) return;
  m_serverList->removeFromParentAndCleanup(true);
  m_serverList = nullptr;
}
