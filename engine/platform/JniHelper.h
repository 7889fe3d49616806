#pragma once

namespace zivo {

// The engine's hold of the Java virtual machine, kept as an opaque pointer (a JavaVM* on the device) so
// that the engine builds without the JNI headers. Null when the library runs outside a Java VM.
class JniHelper {
 public:
  static void setJavaVM(void* vm);
  static void* getJavaVM();
};

}  // namespace zivo
