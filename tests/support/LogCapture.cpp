/*
 * Redirects the game log into a list of lines until destruction. One mutex guards the list, so a
 * test can read it while another thread logs.
 */
#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
  m_previous = GameCommon::SetLogSink([this](const char* line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.emplace_back(line);
  });
}

LogCapture::~LogCapture() { GameCommon::SetLogSink(m_previous); }

// Answers a copy, so the caller can walk through it without holding the lock.
std::vector<std::string> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lines;
}

bool LogCapture::contains(const std::string& text) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const std::string& line : m_lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lines.clear();
}

}  // namespace testsupport
