#pragma once

#include <string>
#include <vector>

#include "engine/platform/JavaArg.h"

namespace zivo {

// Calls static methods of the platform's Java classes: through the Java VM on the device, through a
// stand-in on the desktop. Main thread, except the crash call.
class JavaCaller {
 public:
  virtual ~JavaCaller() = default;

  // Calls a static void method by class ("org/zerbix/platform/AccessPlatform"), name and JNI signature;
  // false when the class or the method cannot be found (nothing is called then).
  virtual bool callStaticVoidMethod(const std::string& className, const std::string& method,
                                    const std::string& signature, const std::vector<JavaArg>& args) = 0;
  // Looks a static void method without arguments up now, so that a signal handler can later call it without
  // any lookup; false when it cannot be found.
  virtual bool prepareCrashMethod(const std::string& className, const std::string& method) = 0;
  // Calls the prepared method from a signal handler; false when none is prepared.
  virtual bool callCrashMethod() = 0;
};

}  // namespace zivo
