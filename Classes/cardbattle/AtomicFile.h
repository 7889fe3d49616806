#pragma once

#include <string>

namespace cardbattle {

// Replaces a file so that a crash mid-write leaves the old one intact: the bytes go to "<path>.tmp", which is then
// renamed over the file. A short write is a failure and leaves the old file in place.
class AtomicFile {
 public:
  static bool Write(const std::string& path, const std::string& data);
};

}  // namespace cardbattle
