/*
 * Puts downloaded files ahead of packaged ones and installs this lookup as the engine's shared
 * file utilities, through which the data-file reader then loads.
 */
#include "core/config/CGFileUtils.h"

#include <sys/stat.h>

#include <vector>

#include "common/GameCommon.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"

std::string CGFileUtils::fullPathForFilename(const std::string& filename) const {
  CGClientConfig* config = CGClientConfig::GetInstance();
  // Without a main version, or with a name the check refuses, the lookup goes straight to the
  // engine.
  if (config && config->GetMainVersion() != 0 && CGFilePath::IsSafeResourceName(filename)) {
    std::string downloaded = CGFilePath::s_writablePath + config->GetMainVersionString() + "/" + filename;
    struct stat info {};
    if (::stat(downloaded.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return downloaded;
  }
  return zivo::FileUtils::fullPathForFilename(filename);
}

void CGFilePath::CreateFileUtils() {
  zivo::FileUtils* current = zivo::FileUtils::getInstance();
  // A repeated call keeps the lookup already installed; a new one takes over the search roots and
  // writable path before it becomes shared.
  if (!dynamic_cast<CGFileUtils*>(current)) {
    auto* game = new CGFileUtils();
    game->setSearchRoots(current->getSearchRoots());
    game->setWritablePath(current->getWritablePath());
    zivo::FileUtils::setInstance(game);
  }
  s_writablePath = zivo::FileUtils::getInstance()->getWritablePath();
  GameCommon::SetFileReader([](const std::string& path, std::string& data) {
    std::vector<char> bytes;
    // The shared instance is fetched at each read, and data is left unchanged on failure.
    if (!zivo::FileUtils::getInstance()->readFile(path, bytes)) return false;
    data.assign(bytes.begin(), bytes.end());
    return true;
  });
}
