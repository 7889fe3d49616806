/*
 * Writes a buffer to a temporary file beside the target, forces it to disk, then renames it over
 * the target; a one-shot flag can stop a write just before the rename.
 */
#include "engine/platform/AtomicFileWriter.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "engine/base/Log.h"

namespace zivo {

namespace {
std::atomic<bool> g_interruptBeforeRename{false};
}

void AtomicFileWriter::interruptNextWriteBeforeRename() { g_interruptBeforeRename = true; }

bool AtomicFileWriter::write(const std::string& path, const void* data, size_t size) {
  std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) {
    log("AtomicFileWriter: cannot create %s", temporary.c_str());
    return false;
  }
  bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
  // Each call stands before `&& ok`, so the file is still flushed and closed after an earlier step
  // failed.
  ok = std::fflush(file) == 0 && ok;
  ok = ::fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    log("AtomicFileWriter: short write of %s", path.c_str());
    std::remove(temporary.c_str());
    return false;
  }
  // The exchange disarms the flag, and the temporary file stays behind as after a crash.
  if (g_interruptBeforeRename.exchange(false)) return false;
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    log("AtomicFileWriter: cannot rename %s", temporary.c_str());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace zivo
