#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/AtomicHook.h"
#include "common/GameCommon.h"

namespace {

void writeToStderr(const char* line) {
  size_t n = std::strlen(line);
  std::fwrite(line, 1, n, stderr);
  if (n == 0 || line[n - 1] != '\n') std::fputc('\n', stderr);
}

// The table loader logs from its worker thread.
AtomicHook<GameCommon::LogSink> g_sink;

}  // namespace

namespace GameCommon {

void GameLog(const char* format, ...) {
  if (!format) return;
  char buffer[kLogBufferSize];
  va_list args;
  va_start(args, format);
  int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (written < 0) buffer[0] = '\0';
  std::shared_ptr<const LogSink> sink = g_sink.get();
  if (sink) {
    (*sink)(buffer);
  } else {
    writeToStderr(buffer);
  }
}

LogSink SetLogSink(LogSink sink) { return g_sink.set(std::move(sink)); }

}  // namespace GameCommon
