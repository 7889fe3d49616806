#pragma once

#include <cstddef>

namespace zivo {

// What one script state may use. Memory counts every byte the state holds; instructions count the virtual
// machine's steps within one call from the host (a handler, a global, a script file), nested calls included,
// and one step for every `kBytesPerInstruction` bytes the call allocates, so that a loop over a library call
// that builds large strings or tables in C (few steps, much work) is stopped too.
struct LuaLimits {
  static constexpr size_t kDefaultMemoryBytes = 64u << 20;
  static constexpr long long kDefaultInstructionsPerCall = 200000000;
  static constexpr size_t kBytesPerInstruction = 32;

  size_t memoryBytes = kDefaultMemoryBytes;
  long long instructionsPerCall = kDefaultInstructionsPerCall;
};

}  // namespace zivo
