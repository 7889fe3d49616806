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

using LogSink = std::function<void(const std::string& line)>;
// Installs a sink (null restores stderr); returns the previous one.
LogSink setLogSink(LogSink sink);

}  // namespace zivo
