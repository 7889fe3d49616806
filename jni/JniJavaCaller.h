#pragma once

#include <jni.h>

#include "engine/platform/JavaCaller.h"

// Calls the platform's Java classes through the Java VM. Every call runs on a thread attached to the VM (the
// calling thread is attached when it is not), clears any Java exception it caused and drops its local
// references.
class JniJavaCaller : public zivo::JavaCaller {
 public:
  // The caller JNI_OnLoad installs for the VM it is given.
  static JniJavaCaller& Shared();
  void SetJavaVM(JavaVM* vm) { m_vm = vm; }

  bool callStaticVoidMethod(const std::string& className, const std::string& method, const std::string& signature,
                            const std::vector<zivo::JavaArg>& args) override;
  bool prepareCrashMethod(const std::string& className, const std::string& method) override;
  bool callCrashMethod() override;

 private:
  JNIEnv* Env() const;

  JavaVM* m_vm = nullptr;
  jclass m_crashClass = nullptr;
  jmethodID m_crashMethod = nullptr;
};
