/*
 * Puts in a log sink that stores each engine line and hands the previous sink back at the end, so
 * nested captures must end in reverse order.
 */
#include "support/EngineLogCapture.h"

#include <algorithm>

namespace testsupport {

EngineLogCapture::EngineLogCapture() {
  m_previous = zivo::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
}

EngineLogCapture::~EngineLogCapture() { zivo::setLogSink(std::move(m_previous)); }

bool EngineLogCapture::contains(const std::string& text) const {
  return std::any_of(m_lines.begin(), m_lines.end(),
                     [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace testsupport
