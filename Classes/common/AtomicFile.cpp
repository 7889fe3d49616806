/*
 * Writes the data to a temporary file beside the target and renames it over the target, so a
 * failure before the rename leaves the old content in place.
 */
#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

AtomicFile::Result AtomicFile::Write(const std::string& path, const void* data, size_t size, unsigned mode) {
  const std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return Result::OpenFailed;
  // A narrower mode holds even when a temporary file was left with a wider one.
  if (mode != kDefaultMode && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Result::OpenFailed;
  }
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  // One write may take only part: after 60 of 100 bytes the next starts at byte 60. An interrupted
  // call is retried.
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Flushing before the rename keeps the final name from pointing to data not yet on disk. The
  // descriptor is closed even when the flush fails.
  bool flushed = ::fsync(fd) == 0;
  bool closed = ::close(fd) == 0;
  if (done != size || !flushed || !closed) {
    ::unlink(temporary.c_str());
    return Result::ShortWrite;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return Result::RenameFailed;
  }
  return Result::Written;
}
