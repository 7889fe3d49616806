#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "common/GameCommon.h"

namespace testsupport {

// Collects the lines of GameCommon::GameLog while it lives; restores the previous sink afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  // True when some line contains `text`.
  bool contains(const std::string& text) const;
  void clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
  GameCommon::LogSink m_previous;
};

}  // namespace testsupport
