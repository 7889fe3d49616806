#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace zivo {

namespace {
std::mutex& logMutex() {
  static std::mutex* mutex = new std::mutex();
  return *mutex;
}
LogSink& currentSink() {
  static LogSink* sink = new LogSink();
  return *sink;
}
}  // namespace

void logLine(const std::string& line) {
  std::string text = line.size() > kMaxLogLine ? line.substr(0, kMaxLogLine) : line;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::lock_guard<std::mutex> lock(logMutex());
  if (currentSink()) {
    currentSink()(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void log(const char* format, ...) {
  char buffer[kMaxLogLine + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  logLine(buffer);
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(logMutex());
  LogSink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

}  // namespace zivo
