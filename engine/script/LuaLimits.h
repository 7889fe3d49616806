#pragma once

#include <cstddef>

namespace zivo {

// What one script state may use. Memory counts every byte the state holds; instructions count the virtual
// machine's steps within one call from the host (a handler, a global, a script file), nested calls included.
struct LuaLimits {
  static constexpr size_t kDefaultMemoryBytes = 64u << 20;
  static constexpr long long kDefaultInstructionsPerCall = 200000000;

  size_t memoryBytes = kDefaultMemoryBytes;
  long long instructionsPerCall = kDefaultInstructionsPerCall;
};

}  // namespace zivo
