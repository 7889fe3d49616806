// Lua text chunks as a downloaded script brings them, run in the script sandbox with small limits, so that
// neither the loaders, the libraries left to scripts nor the limits themselves can be made to fail.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaStack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool installed = false;
  if (!installed) {
    zivo::setLogSink([](const std::string&) {});
    const auto folder = std::filesystem::temp_directory_path() / "fuzz_lua_chunks";
    std::filesystem::create_directories(folder);
    zivo::FileUtils::getInstance()->setSearchRoots({folder.string()});
    installed = true;
  }
  zivo::LuaLimits limits;
  limits.memoryBytes = 8u << 20;
  limits.instructionsPerCall = 200000;
  zivo::LuaStack stack(limits);
  stack.executeString(std::string(reinterpret_cast<const char*>(data), size), "=fuzz");
  return 0;
}
