/*
 * Writes the data to a neighbouring temporary file and renames it over the target only if every
 * stage succeeded; a failure is logged.
 */
#include "cardbattle/AtomicFile.h"

#include <cstdio>

#include "common/GameCommon.h"

namespace cardbattle {

bool AtomicFile::Write(const std::string& path, const std::string& data) {
  std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    GameCommon::GameLog("write %s failed", path.c_str());
    return false;
  }
  bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  // The call stands before "&& written" so that flush and close run even after a short write.
  written = std::fflush(file) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    GameCommon::GameLog("write %s failed", path.c_str());
    return false;
  }
  return true;
}

}  // namespace cardbattle
