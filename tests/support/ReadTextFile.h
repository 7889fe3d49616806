#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The whole file as it stands on disk; empty when it cannot be read.
inline std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
