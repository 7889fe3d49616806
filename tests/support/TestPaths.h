#pragma once

#include <string>

namespace testsupport {

// Absolute paths of the source tree's fixture and resource folders.
std::string fixturePath(const std::string& relative);
std::string resourcePath(const std::string& relative);
// The placeholder art that tools/artgen paints into the build tree (a test program that reads it depends on
// the placeholder_art target).
std::string placeholderArtPath();

// A fresh, empty folder under the build tree, private to the running test; emptied by the next call with
// the same name in the same test.
std::string scratchDir(const std::string& name);

}  // namespace testsupport
