#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

// Collects the engine's log lines (zivo::log) while it lives; LogCapture collects the game's.
class EngineLogCapture {
 public:
  EngineLogCapture();
  ~EngineLogCapture();
  EngineLogCapture(const EngineLogCapture&) = delete;
  EngineLogCapture& operator=(const EngineLogCapture&) = delete;

  const std::vector<std::string>& lines() const { return m_lines; }
  // True when some line contains the text.
  bool contains(const std::string& text) const;

 private:
  std::vector<std::string> m_lines;
  zivo::LogSink m_previous;
};

}  // namespace testsupport
