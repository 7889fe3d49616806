// The game library in a real Java VM: JNI_OnLoad, the platform callbacks by their JNI names, the game's calls
// of the Java classes, and how strings cross.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "core/platform/AccessPlatForm.h"
#include "core/platform/CPlatformFunction.h"
#include "engine/platform/GLView.h"
#include "engine/platform/JniHelper.h"

namespace {

class JvmTest : public testing::Test {
 protected:
  // Runs once for the suite, since a process gets one Java VM and cannot create another after it.
  // The tests therefore share s_vm and s_env, and s_env is valid only on the thread that runs
  // this.
  static void SetUpTestSuite() {
    std::string classPath = std::string("-Djava.class.path=") + JVM_CLASS_PATH;
    // The options hold bare pointers, so classPath has to live until the VM is created. The casts
    // are needed because optionString is not const. With -Xcheck:jni the VM checks the arguments
    // of JNI calls and reports misuse.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xmx64m"), nullptr},
                              {const_cast<char*>("-XX:+UseSerialGC"), nullptr}};
    JavaVMInitArgs args = {};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    ASSERT_EQ(JNI_CreateJavaVM(&s_vm, reinterpret_cast<void**>(&s_env), &args), JNI_OK);
    // Loaded as the application loads it: by a class of the class path, so the VM binds the natives of
    // AccessPlatform to the library's exports by their JNI names.
    callStatic("jvmtest/LibraryLoader", "load", "(Ljava/lang/String;)V", s_env->NewStringUTF(GAME_LIBRARY_PATH));
  }

  void SetUp() override {
    // The game's state is static and the VM outlives each test, so leftovers are cleared here.
    // Taking the recorded calls and dropping them empties both lists.
    AccessPlatForm::loginType = 0;
    AccessPlatForm::bOpsLogin = false;
    takeCalls("org/zerbix/platform/AccessPlatform");
    takeCalls("org/zerbix/platform/GameUrl");
  }

  template <class... Args>
  static void callStatic(const char* className, const char* method, const char* signature, Args... args) {
    jclass type = s_env->FindClass(className);
    ASSERT_NE(type, nullptr) << className;
    jmethodID id = s_env->GetStaticMethodID(type, method, signature);
    ASSERT_NE(id, nullptr) << method;
    // The arguments go through C varargs, where the compiler cannot compare them with the
    // signature. Callers must pass exact JNI types, which is why numbers are wrapped in jint.
    s_env->CallStaticVoidMethod(type, id, args...);
    // A pending Java exception has to be cleared before most other JNI calls may be made, so it is
    // printed, cleared and turned into a test failure.
    if (s_env->ExceptionCheck()) {
      s_env->ExceptionDescribe();
      s_env->ExceptionClear();
      FAIL() << className << "." << method << " threw";
    }
    // This thread was not entered from Java, so no returning native method frees its local
    // references; they are deleted by hand.
    s_env->DeleteLocalRef(type);
  }
  // The native callback `method` of the platform class, called the way the platform calls it.
  template <class... Args>
  static void callback(const char* method, const char* signature, Args... args) {
    callStatic("org/zerbix/platform/AccessPlatform", method, signature, args...);
  }

  static std::u16string utf16(jstring text) {
    // These characters need not end in a zero, so the length is asked for separately.
    const jchar* chars = s_env->GetStringChars(text, nullptr);
    std::u16string result(reinterpret_cast<const char16_t*>(chars), s_env->GetStringLength(text));
    s_env->ReleaseStringChars(text, chars);
    return result;
  }
  static std::string utf8(jstring text) {
    // JNI returns modified UTF-8 here, which writes characters beyond U+FFFF as two surrogates. It
    // serves for the recorded call lines; texts with such characters are compared through utf16().
    const char* chars = s_env->GetStringUTFChars(text, nullptr);
    std::string result(chars);
    s_env->ReleaseStringUTFChars(text, chars);
    return result;
  }
  // What the stand-in recorded since the last call.
  static std::vector<std::string> takeCalls(const char* className) {
    jclass type = s_env->FindClass(className);
    jmethodID id = s_env->GetStaticMethodID(type, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(s_env->CallStaticObjectMethod(type, id));
    std::vector<std::string> calls;
    if (s_env->ExceptionCheck() || !array) {
      s_env->ExceptionClear();
      // ADD_FAILURE is used because the ASSERT macros return without a value and cannot stand in a
      // function that returns a list.
      ADD_FAILURE() << className << ".takeCalls failed";
      return calls;
    }
    for (jsize i = 0; i < s_env->GetArrayLength(array); ++i) {
      auto text = static_cast<jstring>(s_env->GetObjectArrayElement(array, i));
      calls.push_back(utf8(text));
      // Each element is a new local reference, released inside the loop so that a long list does
      // not pile them up.
      s_env->DeleteLocalRef(text);
    }
    s_env->DeleteLocalRef(array);
    s_env->DeleteLocalRef(type);
    return calls;
  }
  static std::u16string lastText() {
    jclass type = s_env->FindClass("org/zerbix/platform/AccessPlatform");
    jfieldID id = s_env->GetStaticFieldID(type, "lastText", "Ljava/lang/String;");
    auto text = static_cast<jstring>(s_env->GetStaticObjectField(type, id));
    std::u16string result = utf16(text);
    s_env->DeleteLocalRef(text);
    s_env->DeleteLocalRef(type);
    return result;
  }
  // A Java string of UTF-16 units.
  static jstring javaString(const std::u16string& text) {
    // char16_t and jchar are both unsigned 16-bit units, so the data passes unchanged, surrogates
    // included.
    return s_env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
  }

  static inline JavaVM* s_vm = nullptr;
  static inline JNIEnv* s_env = nullptr;
};

TEST_F(JvmTest, JniOnLoadAnswersVersionOnePointFour) {
  // The upper half of the value is the major version 1 and the lower half the minor version 4.
  EXPECT_EQ(JNI_OnLoad(s_vm, nullptr), 0x00010004);
  EXPECT_EQ(zivo::JniHelper::getJavaVM(), s_vm);
}

TEST_F(JvmTest, TheCallbacksOfThePlatformClassReachTheGame) {
  // SetUp left loginType at 0 and bOpsLogin at false, so both values checked next come from this
  // one callback.
  callback("SetLoginType", "(Ljava/lang/String;)V", javaString(u"uc"));
  EXPECT_EQ(AccessPlatForm::loginType, 2);
  EXPECT_TRUE(AccessPlatForm::bOpsLogin);
  callback("SetPayPrice", "(I)V", jint(600));
  callback("SetPayWayId", "(I)V", jint(3));
  callback("SetSid", "(Ljava/lang/String;)V", javaString(u"session"));
  callback("PlatformPay_CallBack", "(Ljava/lang/String;)V", javaString(u"order-1"));
  EXPECT_EQ(AccessPlatForm::pay_price, 600);
  EXPECT_EQ(AccessPlatForm::pay_type, 3);
  EXPECT_EQ(AccessPlatForm::sid, "session");
  EXPECT_EQ(AccessPlatForm::orderId, "order-1");
  // Without screens these only log; the names must still bind.
  callback("PlatformLogin_CallBack", "()V");
  callback("PlatformLogout_CallBack", "()V");
  callback("PlatformSpecificCallback", "(I)V", jint(0));
}

TEST_F(JvmTest, TextsFromJavaArriveInGb2312) {
  callback("SetAccountName", "(Ljava/lang/String;)V", javaString(u"\u5F20\u4E09"));
  // Each of the two characters becomes two bytes, D5 C5 and C8 FD, while ASCII text passes
  // unchanged.
  EXPECT_EQ(AccessPlatForm::login_name, "\xD5\xC5\xC8\xFD");
  callback("SetNickName", "(Ljava/lang/String;)V", javaString(u"plain"));
  EXPECT_EQ(AccessPlatForm::nick_name, "plain");
  // The name was "plain" before, so an empty result shows that a null string overwrites the old
  // value instead of leaving it.
  callback("SetNickName", "(Ljava/lang/String;)V", static_cast<jstring>(nullptr));
  EXPECT_EQ(AccessPlatForm::nick_name, "");
}

TEST_F(JvmTest, TheGamesCallsReachTheJavaClasses) {
  // The role number crosses as hexadecimal text: 255 is recorded as ff.
  AccessPlatForm::PlatformSetRoleID(255);
  AccessPlatForm::PlatformLogin();
  AccessPlatForm::PlatformPay(600, "product");
  AccessPlatForm::loginType = 2;
  AccessPlatForm::ShowFloatButton(1.5f, 2, true);
  EXPECT_EQ(takeCalls("org/zerbix/platform/AccessPlatform"),
            (std::vector<std::string>{"PlatformSetRoleID(ff)", "PlatformLogin(cvtxbpnm,dummypw)", "PlatformPay(600)",
                                      "PlatformShowFloatButton(1.5,2.0,true)"}));

  zivo::GLView* view = zivo::GLView::getInstance();
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  // The recorded numbers are the margins left, top, right and bottom in frame pixels. They match a
  // scale of 720 / 640 = 1.125, with (1280 - 1080) / 2 = 100 pixels spare above and below. Left is
  // 45 * 1.125 = 50, top 143 * 1.125 + 100 = 260, right 41 * 1.125 = 46 and bottom 172 * 1.125 +
  // 100 = 293, fractions dropped.
  CPlatformFunction::openURLInGame("http://board/", zivo::Rect(45, 172, 554, 645));
  CPlatformFunction::closeURLInGame();
  EXPECT_EQ(takeCalls("org/zerbix/platform/GameUrl"),
            (std::vector<std::string>{"OpenUrlInGame(http://board/,50,260,46,293)", "CloseUrlInGame()"}));
}

TEST_F(JvmTest, TextsToJavaArriveWhole) {
  // The emoji takes four bytes in UTF-8 and arrives as the surrogate pair D83D DE00. Modified
  // UTF-8 has no four-byte form, so NewStringUTF could not take these bytes as they are.
  AccessPlatForm::PlatformSetRoleName("\xE5\x90\x8D\xE5\xAD\x97\xF0\x9F\x98\x80");  // two characters and an emoji
  EXPECT_EQ(lastText(), u"\u540D\u5B57\xD83D\xDE00");
  // The byte FF never occurs in valid UTF-8; it arrives as one replacement character and the text
  // before it is kept.
  AccessPlatForm::PlatformSetServerName("bad\xFF");
  EXPECT_EQ(lastText(), u"bad\xFFFD");
}

TEST_F(JvmTest, MissingMethodsCallNothingAndTheCrashCallIsPrepared) {
  EXPECT_FALSE(zivo::JniHelper::callStaticVoidMethod("org/zerbix/platform/AccessPlatform", "Nowhere", "()V"));
  EXPECT_FALSE(zivo::JniHelper::callStaticVoidMethod("org/zerbix/platform/Nothing", "openURL", "()V"));
  // A failed lookup raises a Java exception. The helper must not leave it pending, or the JNI
  // calls after it would be invalid.
  EXPECT_FALSE(s_env->ExceptionCheck());
  // Class and method are named only here; callCrashMethod takes no arguments and relies on this
  // preparation.
  ASSERT_TRUE(zivo::JniHelper::prepareCrashMethod("org/zerbix/platform/GameUrl", "onNativeCrashed"));
  EXPECT_TRUE(zivo::JniHelper::callCrashMethod());
  EXPECT_EQ(takeCalls("org/zerbix/platform/GameUrl"), (std::vector<std::string>{"onNativeCrashed()"}));
}

}  // namespace
