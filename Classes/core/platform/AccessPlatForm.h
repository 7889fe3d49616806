#pragma once

#include <string>

// The native side of the store platform: fields the Java platform class fills through the library's native
// callbacks, calls of that class's static methods (each does nothing when the method cannot be found), and
// the login type that selects store-specific behaviour elsewhere. Main thread only; the session id and the
// access token are never logged.
class AccessPlatForm {
 public:
  static constexpr const char* kPlatformClass = "org/zerbix/platform/AccessPlatform";

  virtual ~AccessPlatForm() = default;

  static int loginType;
  static bool bOpsLogin;
  static std::string login_name;
  static std::string nick_name;
  static std::string sid;
  static std::string orderId;
  static int pay_price;
  static int pay_type;

  static const char* GetPackageName() { return kPlatformClass; }

  // Calls of the platform class.
  static void PlatformLogin();
  static void PlatformPay(int price, std::string product);
  static void PlayerOpenUserCenter();
  static void PlayerLogout() {}
  static void PlatSpecialCase(int value);
  static void PlatformSetRoleID(int id);
  static void PlatformSetRoleName(std::string name);
  static void PlatformSetLevel(int level);
  static void PlatformSetServerID(std::string id);
  static void PlatformSetServerName(std::string name);
  static void PlatformSetAccessToken(std::string token);
  // Only for login type 2.
  static void ShowFloatButton(float x, float y, bool show);

  // The game's own edition: login type 0 or 1000 and above.
  static bool IsZerbix();
  // A store tag of the platform's table ("uc", "360", ...); any other tag changes nothing.
  static void SetLoginType(std::string tag);
  // Code 0 with type 13: a "DONT_SUPPORT_PAYFUNC" box; code 1 with type 14 or code 2 with type 15: the game ends.
  static void PlatSpecificCallback(int code);

  // What the native callbacks of the platform class do (their JNI exports convert the arguments).
  static void OnPlatformLogin();
  static void OnPlatformPay(const std::string& order);
  static void OnPlatformLogout();
  static void OnSetAccountName(const std::string& name);
  static void OnSetNickName(const std::string& name);
  static void OnSetSid(const std::string& session);
  static void OnSetPayPrice(int price);
  static void OnSetPayWayId(int way);
  static void OnSetLoginType(const std::string& tag);
};
