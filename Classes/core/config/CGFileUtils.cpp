#include "core/config/CGFileUtils.h"

#include <sys/stat.h>

#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"

std::string CGFileUtils::fullPathForFilename(const std::string& filename) const {
  CGClientConfig* config = CGClientConfig::GetInstance();
  if (config && config->GetMainVersion() != 0 && CGFilePath::IsSafeResourceName(filename)) {
    std::string downloaded = CGFilePath::s_writablePath + config->GetMainVersionString() + "/" + filename;
    struct stat info {};
    if (::stat(downloaded.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return downloaded;
  }
  return zivo::FileUtils::fullPathForFilename(filename);
}
