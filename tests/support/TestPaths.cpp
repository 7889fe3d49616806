#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace testsupport {

std::string fixturePath(const std::string& relative) {
  return std::string(GAME_FIXTURES_DIR) + "/" + relative;
}

std::string resourcePath(const std::string& relative) {
  return std::string(GAME_RESOURCES_DIR) + "/" + relative;
}

namespace {
// ctest runs every test in its own process, in parallel: each test gets a folder of its own.
std::string currentTestFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
  std::replace(folder.begin(), folder.end(), '/', '_');
  return folder;
}
}  // namespace

std::string placeholderArtPath() { return std::string(GAME_BINARY_DIR) + "/placeholder-art/"; }

std::string scratchDir(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "scratch" / currentTestFolder() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

}  // namespace testsupport
