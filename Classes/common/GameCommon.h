#pragma once

#include <atomic>
#include <functional>
#include <string>

// Process-wide helpers shared by every library: the diagnostic log line and the data-file read hook.
// Both default to plain stdio so that the rules engine and the tools run without the engine; start-up points
// them at the engine's log and file utilities. The battle rules add their event sink to this namespace.
namespace GameCommon {

// Receives one formatted log line (no newline appended).
using LogSink = std::function<void(const char* line)>;
// Reads a whole data file; returns false when it cannot be read.
using FileReader = std::function<bool(const std::string& path, std::string& data)>;

constexpr int kLogBufferSize = 9999;

// printf-style line, cut to kLogBufferSize - 1 bytes. Never fails. The format must be a literal of the code:
// texts from data files go through CGTextFormatter.
void GameLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Installs the log sink; an empty sink restores the default (stderr). Returns the sink it replaced (empty for
// the default or for none).
LogSink SetLogSink(LogSink sink);
// Installs no sink at all: GameLog then formats and writes nothing, until SetLogSink installs one. For runs
// that want no log (benchmarks, fuzzing). Returns the sink it replaced.
LogSink RemoveLogSink();

namespace detail {
extern std::atomic<bool> g_logRemoved;
}  // namespace detail
// Whether GameLog writes its lines anywhere (false after RemoveLogSink). A hot path asks this before GameLog, so
// that with no sink a line costs one load rather than a call that drops it.
inline bool IsLogOn() { return !detail::g_logRemoved.load(std::memory_order_relaxed); }

// A debug line of our own (progress of start-up and update, screen switches): dropped unless debug lines are
// on, as a host does with --verbose. Off by default.
void GameDebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetDebugLog(bool enabled);
bool IsDebugLog();

// Reads a data file through the installed reader. Every table loader calls this.
bool ReadFileData(const std::string& path, std::string& data);

// Installs the file reader; an empty reader restores the default (reads the path from disk). Returns the
// reader it replaced.
FileReader SetFileReader(FileReader reader);

// The default reader: the whole file at `path`, refused past kMaxDataFileSize bytes.
bool ReadFileFromDisk(const std::string& path, std::string& data);
constexpr long kMaxDataFileSize = 64L * 1024 * 1024;

}  // namespace GameCommon
