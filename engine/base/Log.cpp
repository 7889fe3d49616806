/*
 * Formats a message into a fixed buffer, cuts and trims it, then hands it to the sink or stderr.
 * One mutex covers both the output and the change of sink, so lines don't mix and a sink isn't
 * replaced while it runs.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace zivo {

namespace {
std::mutex& logMutex() {
  // Never deleted, so destructors of static objects can still log at exit.
  static std::mutex* mutex = new std::mutex();
  return *mutex;
}
LogSink& currentSink() {
  static LogSink* sink = new LogSink();
  return *sink;
}
std::atomic<bool> g_debugLog{false};

void logFormatted(const char* format, va_list args) {
  // The extra byte is for the terminator; vsnprintf cuts longer text.
  char buffer[kMaxLogLine + 1];
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  logLine(buffer);
}
}  // namespace

void logLine(const std::string& line) {
  std::string text = line.size() > kMaxLogLine ? line.substr(0, kMaxLogLine) : line;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::lock_guard<std::mutex> lock(logMutex());
  if (currentSink()) {
    // The sink runs under the lock, which is not recursive, so it must not log or call setLogSink
    // itself.
    currentSink()(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  logFormatted(format, args);
  va_end(args);
}

void logDebug(const char* format, ...) {
  // Tested before formatting, so a dropped line costs little.
  if (!g_debugLog.load()) return;
  va_list args;
  va_start(args, format);
  logFormatted(format, args);
  va_end(args);
}

void setDebugLog(bool enabled) { g_debugLog.store(enabled); }

bool isDebugLog() { return g_debugLog.load(); }

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(logMutex());
  LogSink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

}  // namespace zivo
