#pragma once

#include <string>

// Checks of the paths a program is given, before it runs: false with a short reason ("no such folder") that
// the caller puts after the option and the path.
class PathCheck {
 public:
  static bool IsFolder(const std::string& path, std::string& reason);
  static bool IsReadableFile(const std::string& path, std::string& reason);
  // Makes the folder (and its parents) when it is missing, then writes and removes a probe file in it.
  static bool IsWritableFolder(const std::string& path, std::string& reason);
};
