#pragma once

#include <cstddef>
#include <string>

namespace zivo {

// Replaces a file so that a crash at any moment leaves either the old or the new content: the bytes go to
// "<path>.tmp", are flushed to disk, and the temporary file is renamed over the path.
class AtomicFileWriter {
 public:
  // False (after a log line) when the folder is missing or any write, flush or rename fails; the old file
  // is then untouched.
  static bool write(const std::string& path, const void* data, size_t size);

  // Makes the next write stop after the temporary file is written, as a crash there would; for tests.
  static void interruptNextWriteBeforeRename();
};

}  // namespace zivo
