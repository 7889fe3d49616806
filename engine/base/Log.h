#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zivo {

// The engine's log: one line per call, to stderr unless a sink is installed. Thread-safe.
// Lines longer than kMaxLogLine bytes are cut.
constexpr size_t kMaxLogLine = 8192;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

// A debug line: what a developer follows (progress, expected misses such as a settings file not made yet).
// Dropped unless debug lines are on; they are off until a host turns them on.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setDebugLog(bool enabled);
bool isDebugLog();

using LogSink = std::function<void(const std::string& line)>;
// Installs a sink (null restores stderr); returns the previous one.
LogSink setLogSink(LogSink sink);

}  // namespace zivo
