#include "common/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

AtomicFile::Result AtomicFile::Write(const std::string& path, const void* data, size_t size) {
  const std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Result::OpenFailed;
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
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
