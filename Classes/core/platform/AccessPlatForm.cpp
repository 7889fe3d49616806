/*
 * Carries calls between the game and the Java platform class in both directions. Outgoing requests
 * go through Call, which picks a static void Java method by name and JNI signature. Incoming
 * results arrive in the On... methods, which store them in static fields and, where a screen has
 * to react, pass on to the installed CGPlatformScreens. The login type is set from a store tag and
 * decides which store-specific branches run, so it has to be set before they are used.
 */
#include "core/platform/AccessPlatForm.h"

#include <cstdio>
#include <map>

#include "common/GameCommon.h"
#include "core/platform/CGPlatformScreens.h"
#include "engine/platform/JniHelper.h"

// Placeholder credentials of the platform login: settings of the build, never logged.
#if !defined(GAME_PLATFORM_LOGIN_USER) || !defined(GAME_PLATFORM_LOGIN_PASSWORD)
#error "the build sets GAME_PLATFORM_LOGIN_USER and GAME_PLATFORM_LOGIN_PASSWORD"
#endif

int AccessPlatForm::loginType = 0;
bool AccessPlatForm::bOpsLogin = false;
std::string AccessPlatForm::login_name;
std::string AccessPlatForm::nick_name;
std::string AccessPlatForm::sid;
std::string AccessPlatForm::orderId;
int AccessPlatForm::pay_price = 0;
int AccessPlatForm::pay_type = 0;

namespace {
using zivo::JavaArg;

// The signature and the argument list must agree in count, order and type, because JNI takes the
// values as the signature describes them: "(FFZ)V" needs two floats and then a boolean.
bool Call(const char* method, const char* signature, const std::vector<JavaArg>& args = {}) {
  return zivo::JniHelper::callStaticVoidMethod(AccessPlatForm::kPlatformClass, method, signature, args);
}

void CallWithText(const char* method, const std::string& text) {
  Call(method, "(Ljava/lang/String;)V", {JavaArg::String(text)});
}

// Logs "<method> <text>" and passes the text.
void ReportText(const char* method, const std::string& text) {
  GameCommon::GameLog("%s %s", method, text.c_str());
  CallWithText(method, text);
}

// Lower-case digits without prefix or padding: 255 gives "ff". A negative value prints as its
// unsigned bit pattern, so -1 gives "ffffffff"; eight digits and the terminator fit the buffer.
std::string Hex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
  return text;
}

struct StoreTag {
  int loginType;
  bool opsLogin;
};

// Built on the first call, so it does not depend on the initialisation order of other static
// objects. The type numbers have gaps and are compared literally in the methods below, so an
// existing number cannot be reassigned here alone.
const std::map<std::string, StoreTag>& StoreTags() {
  static const std::map<std::string, StoreTag> tags = {
      {"zerbix", {0, false}},   {"uc", {2, true}},     {"anzhi", {3, true}},  {"iappay", {4, true}},
      {"wandoujia", {5, true}}, {"migame", {6, true}}, {"nduo", {7, false}},  {"mumayi", {8, true}},
      {"pipaw", {9, true}},     {"gfan", {10, true}},  {"lenovo", {12, true}}, {"jscm", {13, false}},
      {"91", {14, true}},       {"360", {15, true}},   {"duoku", {16, true}}, {"downjoy", {19, true}},
      {"vivo", {37, true}},
  };
  return tags;
}
}  // namespace

void AccessPlatForm::PlatformLogin() {
  GameCommon::GameLog("PlatformLogin Begin!!");
  // A true result means only that the Java method was called. The login itself is reported later
  // through OnPlatformLogin.
  if (Call("PlatformLogin", "(Ljava/lang/String;Ljava/lang/String;)V",
           {JavaArg::String(GAME_PLATFORM_LOGIN_USER), JavaArg::String(GAME_PLATFORM_LOGIN_PASSWORD)})) {
    GameCommon::GameLog("PlatformLogin()");
    GameCommon::GameLog("PlatformLogin Success!");
  }
  GameCommon::GameLog("PlatformLogin End!!");
}

void AccessPlatForm::PlatformPay(int price, std::string) {
  GameCommon::GameLog("PlatformPay()");
  Call("PlatformPay", "(I)V", {JavaArg::Int(price)});
}

void AccessPlatForm::PlayerOpenUserCenter() {
  GameCommon::GameLog("PlatformUserCenter()");
  Call("PlatformUserCenter", "()V");
}

void AccessPlatForm::PlatSpecialCase(int value) {
  GameCommon::GameLog("PlatformSpecialCase()");
  Call("PlatformSpecialCase", "(I)V", {JavaArg::Int(value)});
}

// The id travels as hexadecimal text, as the level does: level 20 reaches Java as "14".
void AccessPlatForm::PlatformSetRoleID(int id) { ReportText("PlatformSetRoleID", Hex(id)); }

void AccessPlatForm::PlatformSetRoleName(std::string name) { ReportText("PlatformSetRoleName", name); }

void AccessPlatForm::PlatformSetLevel(int level) { ReportText("PlatformSetLevel", Hex(level)); }

void AccessPlatForm::PlatformSetServerID(std::string id) { ReportText("PlatformSetServerID", id); }

void AccessPlatForm::PlatformSetServerName(std::string name) { ReportText("PlatformSetServerName", name); }

// Uses CallWithText rather than ReportText, because ReportText would write the token to the log.
void AccessPlatForm::PlatformSetAccessToken(std::string token) { CallWithText("PlatformSetAccessToken", token); }

void AccessPlatForm::ShowFloatButton(float x, float y, bool show) {
  // Type 2 is the tag "uc"; for other stores neither the log line nor the call happens.
  if (loginType != 2) return;
  GameCommon::GameLog("PlatformShowFloatButton()");
  Call("PlatformShowFloatButton", "(FFZ)V", {JavaArg::Float(x), JavaArg::Float(y), JavaArg::Boolean(show)});
}

// No tag in the table gives 1000 or more, so such a type can only come from a direct write to
// loginType. The initial value 0 also counts, so the answer is true until a store tag has been
// applied.
bool AccessPlatForm::IsZerbix() { return loginType == 0 || loginType >= 1000; }

void AccessPlatForm::SetLoginType(std::string tag) {
  GameCommon::GameLog("SetLoginType : %s", tag.c_str());
  auto found = StoreTags().find(tag);
  // The match is exact and case-sensitive. An unknown tag keeps both fields as they were, so the
  // type and the ops flag always change as a pair.
  if (found == StoreTags().end()) return;
  loginType = found->second.loginType;
  bOpsLogin = found->second.opsLogin;
}

// The codes have a meaning only together with the store: type 13 is "jscm", 14 is "91" and 15 is
// "360". Code 1 with type 15, for example, does nothing.
void AccessPlatForm::PlatSpecificCallback(int code) {
  CGPlatformScreens* screens = CGPlatformScreens::Get();
  if (!screens) return;
  if (code == 0 && loginType == 13) {
    screens->ShowTextBox("DONT_SUPPORT_PAYFUNC");
  } else if ((code == 1 && loginType == 14) || (code == 2 && loginType == 15)) {
    screens->EndGame();
  }
}

void AccessPlatForm::OnPlatformLogin() {
  GameCommon::GameLog("PlatformLogin_callback begin!!");
  if (CGPlatformScreens* screens = CGPlatformScreens::Get()) screens->OpsLogin();
  GameCommon::GameLog("PlatformLogin_callback end!!");
}

void AccessPlatForm::OnPlatformPay(const std::string& order) {
  // Stored before the screen is told, because PayCallback reports the payment by this order id.
  orderId = order;
  GameCommon::GameLog("Set Order ID: %s", orderId.c_str());
  if (CGPlatformScreens* screens = CGPlatformScreens::Get()) screens->PayCallback();
}

void AccessPlatForm::OnPlatformLogout() {
  if (CGPlatformScreens* screens = CGPlatformScreens::Get()) screens->ReturnToStart();
}

void AccessPlatForm::OnSetAccountName(const std::string& name) {
  login_name = name;
  GameCommon::GameLog("Set AcountName: %s", login_name.c_str());
}

void AccessPlatForm::OnSetNickName(const std::string& name) {
  nick_name = name;
  GameCommon::GameLog("Set NickName: %s", nick_name.c_str());
}

void AccessPlatForm::OnSetSid(const std::string& session) { sid = session; }

void AccessPlatForm::OnSetPayPrice(int price) { pay_price = price; }

void AccessPlatForm::OnSetPayWayId(int way) { pay_type = way; }

void AccessPlatForm::OnSetLoginType(const std::string& tag) {
  SetLoginType(tag);
  // Logs the resulting number, not the tag, so an unknown tag shows the previous type here.
  GameCommon::GameLog("Set LoginType: %d", loginType);
}
