/*
 * Formats log lines into a stack buffer and passes them to the installed sink, or to stderr when
 * there is none. Debug lines take the same path after one more switch. Removing the sink sets a
 * separate flag, because an empty slot already means stderr.
 */
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/AtomicHook.h"
#include "common/GameCommon.h"

namespace {

void writeToStderr(const char* line) {
  size_t n = std::strlen(line);
  std::fwrite(line, 1, n, stderr);
  // Adds a newline only when the line lacks one.
  if (n == 0 || line[n - 1] != '\n') std::fputc('\n', stderr);
}

// The table loader logs from its worker thread.
AtomicHook<GameCommon::LogSink> g_sink;
std::atomic<bool> g_debugLog{false};

void writeFormatted(const char* format, va_list args) {
  if (!GameCommon::IsLogOn()) return;
  char buffer[GameCommon::kLogBufferSize];
  int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  // A failed format still produces a line, but an empty one.
  if (written < 0) buffer[0] = '\0';
  // This shared reference keeps the sink alive during the call, even if another thread replaces
  // it.
  std::shared_ptr<const GameCommon::LogSink> sink = g_sink.get();
  if (sink) {
    (*sink)(buffer);
  } else {
    writeToStderr(buffer);
  }
}

}  // namespace

namespace GameCommon {

// Set by RemoveLogSink: lines go nowhere, so they are not even formatted.
std::atomic<bool> detail::g_logRemoved{false};

void GameLog(const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  writeFormatted(format, args);
  va_end(args);
}

void GameDebugLog(const char* format, ...) {
  if (!format || !g_debugLog.load()) return;
  va_list args;
  va_start(args, format);
  writeFormatted(format, args);
  va_end(args);
}

void SetDebugLog(bool enabled) { g_debugLog.store(enabled); }

bool IsDebugLog() { return g_debugLog.load(); }

LogSink SetLogSink(LogSink sink) {
  LogSink previous = g_sink.set(std::move(sink));
  // Logging resumes even when the new sink is empty; lines then go to stderr.
  detail::g_logRemoved.store(false, std::memory_order_relaxed);
  return previous;
}

LogSink RemoveLogSink() {
  LogSink previous = g_sink.set(LogSink());
  detail::g_logRemoved.store(true, std::memory_order_relaxed);
  return previous;
}

}  // namespace GameCommon
