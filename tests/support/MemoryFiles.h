#pragma once

#include <map>
#include <string>

#include "common/GameCommon.h"

namespace testsupport {

// Serves data files from memory while it lives: the tables' loaders read what Put gave them; any other path
// goes to the previous file reader, which comes back afterwards.
class MemoryFiles {
 public:
  MemoryFiles();
  ~MemoryFiles();
  MemoryFiles(const MemoryFiles&) = delete;
  MemoryFiles& operator=(const MemoryFiles&) = delete;

  void Put(const std::string& path, const std::string& text) { m_files[path] = text; }
  void Remove(const std::string& path) { m_files.erase(path); }

 private:
  std::map<std::string, std::string> m_files;
  GameCommon::FileReader m_previous;
};

}  // namespace testsupport
