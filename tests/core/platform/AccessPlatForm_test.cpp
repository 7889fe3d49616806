/*
 * Checks the static platform class in both directions. Outgoing calls land in a recorder that
 * takes the place of the Java side, where class, method, arguments and signature are compared;
 * incoming callbacks must set static fields and drive a fake set of screens. Log lines are
 * captured where their exact text matters. The state under test is static, so the fixture resets
 * it before each test, and tests set loginType themselves where the behaviour depends on it.
 */
#include "core/platform/AccessPlatForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakePlatformScreens.h"
#include "engine/platform/JavaCallRecorder.h"
#include "engine/platform/JniHelper.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;

class AccessPlatFormTest : public testing::Test {
 protected:
  void SetUp() override {
    AccessPlatForm::loginType = 0;
    AccessPlatForm::bOpsLogin = false;
    AccessPlatForm::login_name.clear();
    AccessPlatForm::nick_name.clear();
    AccessPlatForm::sid.clear();
    AccessPlatForm::orderId.clear();
    AccessPlatForm::pay_price = 0;
    AccessPlatForm::pay_type = 0;
    zivo::JniHelper::setJavaCaller(&m_java);
  }
  void TearDown() override {
    // The helper holds a pointer to m_java, a member of the fixture, so it is cleared before that
    // object is destroyed.
    zivo::JniHelper::setJavaCaller(nullptr);
    AccessPlatForm::loginType = 0;
  }
  zivo::JavaCallRecorder m_java;
};

TEST_F(AccessPlatFormTest, StoreTagsSetTheLoginTypeAndTheLoginRoad) {
  struct Case {
    const char* tag;
    int type;
    bool ops;
  };
  const Case cases[] = {{"zerbix", 0, false}, {"uc", 2, true},     {"anzhi", 3, true},  {"iappay", 4, true},
                        {"wandoujia", 5, true}, {"migame", 6, true}, {"nduo", 7, false}, {"mumayi", 8, true},
                        {"pipaw", 9, true},   {"gfan", 10, true},  {"lenovo", 12, true}, {"jscm", 13, false},
                        {"91", 14, true},     {"360", 15, true},   {"duoku", 16, true}, {"downjoy", 19, true},
                        {"vivo", 37, true}};
  for (const Case& c : cases) {
    // Both fields start with values the row does not expect, so a tag that leaves one of them
    // untouched fails the check.
    AccessPlatForm::loginType = -1;
    AccessPlatForm::bOpsLogin = !c.ops;
    AccessPlatForm::SetLoginType(c.tag);
    EXPECT_EQ(AccessPlatForm::loginType, c.type) << c.tag;
    EXPECT_EQ(AccessPlatForm::bOpsLogin, c.ops) << c.tag;
  }
  // Tags are compared exactly: another case or a trailing blank is already unknown. An unknown tag
  // changes nothing, so the type 2 and the flag set by "uc" remain.
  for (const char* unknown : {"UC", "", "xiaomi", "uc "}) {
    AccessPlatForm::SetLoginType("uc");
    AccessPlatForm::SetLoginType(unknown);
    EXPECT_EQ(AccessPlatForm::loginType, 2) << unknown;
    EXPECT_TRUE(AccessPlatForm::bOpsLogin) << unknown;
  }
}

TEST_F(AccessPlatFormTest, TheGamesOwnEdition) {
  // Besides 0, the values from 1000 up count as the game's own; 999 and 1000 mark the two sides of
  // that limit.
  const std::pair<int, bool> cases[] = {{0, true}, {10001, true}, {1000, true}, {999, false}, {2, false}, {13, false}};
  for (const auto& [type, own] : cases) {
    AccessPlatForm::loginType = type;
    EXPECT_EQ(AccessPlatForm::IsZerbix(), own) << type;
  }
}

TEST_F(AccessPlatFormTest, CallsOfThePlatformClass) {
  // Role ids and levels cross as lowercase hexadecimal text: 255 becomes ff, 26 becomes 1a, and -1
  // becomes ffffffff, its 32-bit pattern.
  AccessPlatForm::PlatformSetRoleID(255);
  AccessPlatForm::PlatformSetRoleID(-1);
  AccessPlatForm::PlatformSetLevel(26);
  // The price crosses as a plain integer, as the signature (I)V shows; the product name is not
  // passed on.
  AccessPlatForm::PlatformPay(600, "product");
  AccessPlatForm::PlayerOpenUserCenter();
  AccessPlatForm::PlatSpecialCase(3);
  AccessPlatForm::PlatformSetRoleName("名字");
  AccessPlatForm::PlatformSetServerID("s1");
  AccessPlatForm::PlatformSetServerName("Server One");
  // Ten calls are made here but nine are expected: this one reaches no Java method.
  AccessPlatForm::PlayerLogout();
  EXPECT_THAT(m_java.describedCalls(),
              ElementsAre("PlatformSetRoleID(ff)", "PlatformSetRoleID(ffffffff)", "PlatformSetLevel(1a)",
                          "PlatformPay(600)", "PlatformUserCenter()", "PlatformSpecialCase(3)",
                          "PlatformSetRoleName(名字)", "PlatformSetServerID(s1)", "PlatformSetServerName(Server One)"));
  std::vector<std::string> signatures;
  for (const auto& call : m_java.calls()) {
    EXPECT_EQ(call.m_className, "org/zerbix/platform/AccessPlatform");
    signatures.push_back(call.m_signature);
  }
  EXPECT_THAT(signatures, ElementsAre("(Ljava/lang/String;)V", "(Ljava/lang/String;)V", "(Ljava/lang/String;)V",
                                      "(I)V", "()V", "(I)V", "(Ljava/lang/String;)V", "(Ljava/lang/String;)V",
                                      "(Ljava/lang/String;)V"));
}

TEST_F(AccessPlatFormTest, TheFloatButtonShowsOnlyForLoginTypeTwo) {
  AccessPlatForm::loginType = 3;
  AccessPlatForm::ShowFloatButton(1.5f, 2, true);
  EXPECT_TRUE(m_java.calls().empty());
  AccessPlatForm::loginType = 2;
  AccessPlatForm::ShowFloatButton(1.5f, 2, true);
  ASSERT_EQ(m_java.calls().size(), 1u);
  EXPECT_EQ(m_java.calls()[0].describe(), "PlatformShowFloatButton(1.5,2,true)");
  // The signature has two floats and a boolean, so the 2 given above crosses as a float as well.
  EXPECT_EQ(m_java.calls()[0].m_signature, "(FFZ)V");
}

TEST_F(AccessPlatFormTest, CredentialsAndTokensCrossButAreNeverLogged) {
  testsupport::LogCapture log;
  AccessPlatForm::PlatformLogin();
  AccessPlatForm::PlatformSetAccessToken("token-123");
  AccessPlatForm::OnSetSid("session-456");
  EXPECT_THAT(m_java.describedCalls(),
              ElementsAre("PlatformLogin(cvtxbpnm,dummypw)", "PlatformSetAccessToken(token-123)"));
  // The list has to match completely, so one more line, such as one showing the token, the session
  // id or the login arguments, would fail the test.
  EXPECT_THAT(log.lines(), ElementsAre("PlatformLogin Begin!!", "PlatformLogin()", "PlatformLogin Success!",
                                       "PlatformLogin End!!"));
  EXPECT_EQ(AccessPlatForm::sid, "session-456");
}

TEST_F(AccessPlatFormTest, AMissingJavaMethodCallsNothing) {
  testsupport::LogCapture log;
  m_java.markMissing("PlatformLogin");
  AccessPlatForm::PlatformLogin();
  // The success line is missing because the method was not found, while the begin and end lines
  // are written either way.
  EXPECT_THAT(log.lines(), ElementsAre("PlatformLogin Begin!!", "PlatformLogin End!!"));
  zivo::JniHelper::setJavaCaller(nullptr);  // no platform at all
  AccessPlatForm::PlatformSetRoleID(1);
  AccessPlatForm::PlatformLogin();
  EXPECT_TRUE(m_java.calls().empty());
}

TEST_F(AccessPlatFormTest, NativeCallbacksSetTheFieldsAndDriveTheScreens) {
  testsupport::FakePlatformScreens screens;
  testsupport::LogCapture log;
  AccessPlatForm::OnSetAccountName("account");
  AccessPlatForm::OnSetNickName("nick");
  AccessPlatForm::OnSetPayPrice(600);
  AccessPlatForm::OnSetPayWayId(3);
  // The tag takes the same path as in SetLoginType: "360" is turned into login type 15, and both
  // values are logged.
  AccessPlatForm::OnSetLoginType("360");
  AccessPlatForm::OnPlatformPay("order-9");
  AccessPlatForm::OnPlatformLogin();
  AccessPlatForm::OnPlatformLogout();
  EXPECT_EQ(AccessPlatForm::login_name, "account");
  EXPECT_EQ(AccessPlatForm::nick_name, "nick");
  EXPECT_EQ(AccessPlatForm::pay_price, 600);
  EXPECT_EQ(AccessPlatForm::pay_type, 3);
  EXPECT_EQ(AccessPlatForm::loginType, 15);
  EXPECT_EQ(AccessPlatForm::orderId, "order-9");
  // Of the callbacks above, the payment, the login and the logout reach the screens, in the order
  // they were made; the others just store values.
  EXPECT_THAT(screens.m_calls, ElementsAre("PayCallback", "OpsLogin", "ReturnToStart"));
  // The price and the pay way leave no line in the log.
  EXPECT_THAT(log.lines(), ElementsAre("Set AcountName: account", "Set NickName: nick", "SetLoginType : 360",
                                       "Set LoginType: 15", "Set Order ID: order-9", "PlatformLogin_callback begin!!",
                                       "PlatformLogin_callback end!!"));
}

TEST_F(AccessPlatFormTest, SpecialCasesOfThreeStores) {
  struct Case {
    int type;
    int code;
    const char* effect;
  };
  // Each of the three types reacts to one code of its own: 13 to 0, 14 to 1 and 15 to 2. The rows
  // without an effect try neighbouring codes and another type.
  const Case cases[] = {{13, 0, "box DONT_SUPPORT_PAYFUNC"}, {14, 1, "EndGame"}, {15, 2, "EndGame"},
                        {13, 1, nullptr}, {14, 0, nullptr}, {15, 1, nullptr}, {2, 0, nullptr}, {14, 2, nullptr}};
  for (const Case& c : cases) {
    // A new fake for each row starts with an empty call list, so one row's effect cannot satisfy
    // the next.
    testsupport::FakePlatformScreens screens;
    AccessPlatForm::loginType = c.type;
    AccessPlatForm::PlatSpecificCallback(c.code);
    if (c.effect) {
      EXPECT_THAT(screens.m_calls, ElementsAre(c.effect)) << c.type << "/" << c.code;
    } else {
      EXPECT_TRUE(screens.m_calls.empty()) << c.type << "/" << c.code;
    }
  }
  AccessPlatForm::loginType = 14;
  AccessPlatForm::PlatSpecificCallback(1);  // nothing installed: nothing happens
}

}  // namespace
