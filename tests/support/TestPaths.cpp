#include "support/TestPaths.h"

#include <filesystem>

namespace testsupport {

std::string fixturePath(const std::string& relative) { return std::string(GAME_FIXTURES_DIR) + "/" + relative; }

std::string resourcePath(const std::string& relative) { return std::string(GAME_RESOURCES_DIR) + "/" + relative; }

std::string scratchDir(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "scratch" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

}  // namespace testsupport
