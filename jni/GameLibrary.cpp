// Native entry points that the Android application's Java side calls.
#include <jni.h>

#include "JniJavaCaller.h"
#include "engine/platform/JniHelper.h"
#include "startup/CGNativeStart.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  zivo::JniHelper::setJavaVM(vm);
  JniJavaCaller::Shared().SetJavaVM(vm);
  zivo::JniHelper::setJavaCaller(&JniJavaCaller::Shared());
  return JNI_VERSION_1_4;
}

// The engine's renderer, every time the GL surface is created.
JNIEXPORT void JNICALL Java_org_zivo_lib_ZivoRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
  CGNativeStart::OnSurfaceCreated(width, height);
}

}  // extern "C"
