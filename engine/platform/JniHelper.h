#pragma once

#include <string>
#include <vector>

#include "engine/platform/JavaArg.h"

namespace zivo {

class JavaCaller;

// The engine's hold of the Java virtual machine, kept as an opaque pointer (a JavaVM* on the device) so
// that the engine builds without the JNI headers, and of the caller through which the game calls the
// platform's Java classes: the native library installs one that goes through the VM, the desktop host a
// stand-in. Without a caller every call does nothing and answers false.
class JniHelper {
 public:
  static void setJavaVM(void* vm);
  static void* getJavaVM();

  // The caller is not owned; null removes it.
  static void setJavaCaller(JavaCaller* caller);
  static JavaCaller* getJavaCaller();

  static bool callStaticVoidMethod(const std::string& className, const std::string& method,
                                   const std::string& signature, const std::vector<JavaArg>& args = {});
  static bool prepareCrashMethod(const std::string& className, const std::string& method);
  // Safe to call from a signal handler as far as the caller's own call goes.
  static bool callCrashMethod();
};

}  // namespace zivo
