/*
 * Answers file reads from memory by exact path; other paths go to the reader installed before, or
 * to disk when there was none.
 */
#include "support/MemoryFiles.h"

namespace testsupport {

MemoryFiles::MemoryFiles() {
  m_previous = GameCommon::SetFileReader([this](const std::string& path, std::string& data) {
    auto found = m_files.find(path);
    if (found == m_files.end())
      return m_previous ? m_previous(path, data) : GameCommon::ReadFileFromDisk(path, data);
    data = found->second;
    return true;
  });
}

MemoryFiles::~MemoryFiles() { GameCommon::SetFileReader(m_previous); }

}  // namespace testsupport
