#pragma once

#include <cstddef>
#include <string>

// Replaces a file so that a crash mid-write leaves the old one intact: the bytes go to "<path>.tmp", are
// flushed to disk, and the temporary file is then renamed over the old one. A short write is a failure and
// leaves the old file in place. A new file gets `mode`.
class AtomicFile {
 public:
  enum class Result { Written, OpenFailed, ShortWrite, RenameFailed };

  static constexpr unsigned kDefaultMode = 0644;

  static Result Write(const std::string& path, const void* data, size_t size, unsigned mode = kDefaultMode);
  static bool Write(const std::string& path, const std::string& data) {
    return Write(path, data.data(), data.size()) == Result::Written;
  }
};
