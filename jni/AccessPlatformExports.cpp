// The native callbacks of the platform class "org/zerbix/platform/AccessPlatform", under their JNI names.
#include <jni.h>

#include "JniStrings.h"
#include "core/platform/AccessPlatForm.h"

extern "C" {

// The VM finds these functions by name, so a renamed Java class or method needs the same change
// here. In such a name "_1" stands for an underscore: the Java method is PlatformLogin_CallBack.
JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_PlatformLogin_1CallBack(JNIEnv*, jclass) {
  AccessPlatForm::OnPlatformLogin();
}

// The order text is copied into a native string before the handler runs, and a null order arrives
// as an empty string.
JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_PlatformPay_1CallBack(JNIEnv* env, jclass,
                                                                                   jstring order) {
  AccessPlatForm::OnPlatformPay(jstring2str(env, order));
}

JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_PlatformLogout_1CallBack(JNIEnv*, jclass) {
  AccessPlatForm::OnPlatformLogout();
}

// The name arrives as GB2312 bytes where the VM has that charset, so the receiver can't take it
// for UTF-8.
JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_SetAccountName(JNIEnv* env, jclass, jstring name) {
  AccessPlatForm::OnSetAccountName(jstring2str(env, name));
}

JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_SetNickName(JNIEnv* env, jclass, jstring name) {
  AccessPlatForm::OnSetNickName(jstring2str(env, name));
}

JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_SetSid(JNIEnv* env, jclass, jstring session) {
  AccessPlatForm::OnSetSid(jstring2str(env, session));
}

// Numbers pass straight through as jint, with no range check on this side.
JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_SetPayPrice(JNIEnv*, jclass, jint price) {
  AccessPlatForm::OnSetPayPrice(price);
}

JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_SetPayWayId(JNIEnv*, jclass, jint way) {
  AccessPlatForm::OnSetPayWayId(way);
}

// The login type comes as text here, unlike the pay way, which is a number.
JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_SetLoginType(JNIEnv* env, jclass, jstring tag) {
  AccessPlatForm::OnSetLoginType(jstring2str(env, tag));
}

JNIEXPORT void JNICALL Java_org_zerbix_platform_AccessPlatform_PlatformSpecificCallback(JNIEnv*, jclass,
                                                                                      jint code) {
  AccessPlatForm::PlatSpecificCallback(code);
}

}  // extern "C"
