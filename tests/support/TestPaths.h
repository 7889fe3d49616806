#pragma once

#include <string>

namespace testsupport {

// Absolute paths of the source tree's fixture and resource folders.
std::string fixturePath(const std::string& relative);
std::string resourcePath(const std::string& relative);

// A fresh, empty folder under the build tree for one test; removed by the next call with the same name.
std::string scratchDir(const std::string& name);

}  // namespace testsupport
