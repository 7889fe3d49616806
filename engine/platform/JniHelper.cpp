/*
 * Holds the VM pointer and the installed caller in two process-wide atomics and forwards calls to
 * that caller, passing its answer back.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>

#include "engine/platform/JavaCaller.h"

namespace zivo {

namespace {
std::atomic<void*> s_vm{nullptr};
std::atomic<JavaCaller*> s_caller{nullptr};
}  // namespace

void JniHelper::setJavaVM(void* vm) { s_vm = vm; }

void* JniHelper::getJavaVM() { return s_vm; }

// The caller must stay alive while it is installed and until calls already running through it have
// returned.
void JniHelper::setJavaCaller(JavaCaller* caller) { s_caller = caller; }

JavaCaller* JniHelper::getJavaCaller() { return s_caller; }

bool JniHelper::callStaticVoidMethod(const std::string& className, const std::string& method,
                                     const std::string& signature, const std::vector<JavaArg>& args) {
  // Loaded once, so the null check and the call use the same pointer even if another thread
  // replaces the caller in between.
  JavaCaller* caller = s_caller;
  return caller && caller->callStaticVoidMethod(className, method, signature, args);
}

bool JniHelper::prepareCrashMethod(const std::string& className, const std::string& method) {
  JavaCaller* caller = s_caller;
  return caller && caller->prepareCrashMethod(className, method);
}

bool JniHelper::callCrashMethod() {
  JavaCaller* caller = s_caller;
  return caller && caller->callCrashMethod();
}

}  // namespace zivo
