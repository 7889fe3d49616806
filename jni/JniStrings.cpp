/*
 * Converts strings between Java and native text, with a different encoding each way: GB2312 bytes
 * come in, UTF-8 goes out.
 */
#include "JniStrings.h"

#include "engine/scene/Utf8.h"

std::string jstring2str(JNIEnv* env, jstring text) {
  if (!text) return {};
  std::string result;
  jclass stringClass = env->GetObjectClass(text);
  jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
  jstring charset = env->NewStringUTF("GB2312");
  auto bytes = getBytes ? static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset)) : nullptr;
  // An unsupported charset makes getBytes throw, which must be cleared before the fallback may
  // call JNI again.
  if (env->ExceptionCheck() || !bytes) {
    // No GB2312 on this VM: the text as the VM spells it.
    env->ExceptionClear();
    if (const char* utf = env->GetStringUTFChars(text, nullptr)) {
      result = utf;
      env->ReleaseStringUTFChars(text, utf);
    }
  } else {
    jsize length = env->GetArrayLength(bytes);
    // The size comes from the array, so zero bytes inside the text are kept.
    result.resize(static_cast<size_t>(length));
    if (length > 0) env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(&result[0]));
    env->DeleteLocalRef(bytes);
  }
  env->DeleteLocalRef(charset);
  env->DeleteLocalRef(stringClass);
  return result;
}

jstring str2jstring(JNIEnv* env, const std::string& text) {
  std::u16string utf16 = zivo::Utf8::toUtf16(text);
  // The length counts UTF-16 units, not characters: U+1F600 takes two.
  return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}
