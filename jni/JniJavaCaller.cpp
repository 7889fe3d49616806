/*
 * Resolves Java classes and static methods by name and calls them with arguments packed from
 * JavaArg. Each call first gets an environment for the current thread from Env(), which needs
 * SetJavaVM() to have run. The crash method works in two steps: prepareCrashMethod() does the
 * lookup and keeps the result, and callCrashMethod() only uses it.
 */
#include "JniJavaCaller.h"

#include "JniStrings.h"
#include "engine/base/Log.h"

JniJavaCaller& JniJavaCaller::Shared() {
  static JniJavaCaller caller;
  return caller;
}

JNIEnv* JniJavaCaller::Env() const {
  if (!m_vm) return nullptr;
  JNIEnv* env = nullptr;
  jint status = m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
  if (status == JNI_EDETACHED && m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    return nullptr;
  }
  // After a successful attach the status still reads JNI_EDETACHED, so both values mean that env
  // is usable.
  return status == JNI_OK || status == JNI_EDETACHED ? env : nullptr;
}

bool JniJavaCaller::callStaticVoidMethod(const std::string& className, const std::string& method,
                                         const std::string& signature, const std::vector<zivo::JavaArg>& args) {
  JNIEnv* env = Env();
  if (!env) return false;
  jclass type = env->FindClass(className.c_str());
  if (!type) {
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
    env->ExceptionClear();
    zivo::log("jni: no class %s", className.c_str());
    return false;
  }
  jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
  if (!id) {
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    zivo::log("jni: no method %s.%s%s", className.c_str(), method.c_str(), signature.c_str());
    return false;
  }
  // The values must match the signature in order and kind, as JNI does not check them against it.
  std::vector<jvalue> values(args.size());
  std::vector<jobject> strings;
  for (size_t i = 0; i < args.size(); ++i) {
    const zivo::JavaArg& arg = args[i];
    switch (arg.m_kind) {
      case zivo::JavaArg::E_INT:
        values[i].i = arg.m_int;
        break;
      case zivo::JavaArg::E_FLOAT:
        values[i].f = arg.m_float;
        break;
      case zivo::JavaArg::E_BOOLEAN:
        values[i].z = arg.m_boolean ? JNI_TRUE : JNI_FALSE;
        break;
      case zivo::JavaArg::E_STRING:
        values[i].l = str2jstring(env, arg.m_string);
        strings.push_back(values[i].l);
        break;
    }
  }
  env->CallStaticVoidMethodA(type, id, values.data());
  if (env->ExceptionCheck()) {
    zivo::log("jni: %s.%s threw", className.c_str(), method.c_str());
    env->ExceptionClear();
  }
  for (jobject string : strings) env->DeleteLocalRef(string);
  env->DeleteLocalRef(type);
  // True means that the method was found and called, even if it threw.
  return true;
}

bool JniJavaCaller::prepareCrashMethod(const std::string& className, const std::string& method) {
  JNIEnv* env = Env();
  if (!env) return false;
  jclass type = env->FindClass(className.c_str());
  if (!type) {
    env->ExceptionClear();
    return false;
  }
  jmethodID id = env->GetStaticMethodID(type, method.c_str(), "()V");
  if (!id) {
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    return false;
  }
  // The old class is dropped only after both lookups succeed, so a failed prepare keeps the
  // earlier pair.
  if (m_crashClass) env->DeleteGlobalRef(m_crashClass);
  m_crashMethod = nullptr;
  // A local reference ends with the native call, while the global one keeps the class loaded and
  // so the method ID valid.
  m_crashClass = static_cast<jclass>(env->NewGlobalRef(type));
  env->DeleteLocalRef(type);
  m_crashMethod = id;
  return true;
}

bool JniJavaCaller::callCrashMethod() {
  if (!m_crashClass || !m_crashMethod) return false;
  JNIEnv* env = Env();
  if (!env) return false;
  env->CallStaticVoidMethod(m_crashClass, m_crashMethod);
  env->ExceptionClear();
  return true;
}
