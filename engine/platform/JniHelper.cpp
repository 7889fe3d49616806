#include "engine/platform/JniHelper.h"

#include <atomic>

namespace zivo {

namespace {
std::atomic<void*> s_vm{nullptr};
}

void JniHelper::setJavaVM(void* vm) { s_vm = vm; }

void* JniHelper::getJavaVM() { return s_vm; }

}  // namespace zivo
