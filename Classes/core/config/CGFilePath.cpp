/*
 * Writes files below the writable folder and creates the folders they need. SaveResourceFile
 * checks the name, places it under the main-version folder and passes the path to SaveFile, which
 * makes the parent folders and then writes atomically. Resource paths need s_writablePath set and
 * the client configuration loaded first.
 */
#include "core/config/CGFilePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/AtomicFile.h"
#include "common/GameCommon.h"
#include "core/config/CGClientConfig.h"

std::string CGFilePath::s_writablePath;

namespace {

std::string parentOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // A backslash counts only when the path has no slash at all. A path such as "/x" or a bare name
  // yields an empty parent, which ends the recursion in CheckDirectory.
  if (slash == std::string::npos) slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

bool CGFilePath::SaveFile(const std::string& path, std::vector<char>* data) {
  if (!data || data->empty()) return false;
  std::string parent = parentOf(path);
  if (!parent.empty()) CheckDirectory(parent);
  switch (AtomicFile::Write(path, data->data(), data->size())) {
    case AtomicFile::Result::Written:
      break;
    case AtomicFile::Result::ShortWrite:
      GameCommon::GameLog("SaveFile %s not full size %d", path.c_str(), static_cast<int>(data->size()));
      return false;
    case AtomicFile::Result::OpenFailed:
    case AtomicFile::Result::RenameFailed:
      GameCommon::GameLog("SaveFile %s failed", path.c_str());
      return false;
  }
  return true;
}

bool CGFilePath::IsSafeResourceName(const std::string& name) {
  // A std::string can hold a NUL, but the system calls would stop reading there and open a
  // different path from the one checked.
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return false;
  }
  size_t start = 0;
  // Compares whole parts between slashes: "a/../b" is refused while "a..b" passes. The last part
  // sets start to size + 1, which ends the loop.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

bool CGFilePath::SaveResourceFile(const std::string& name, std::vector<char>* data) {
  std::string path = GetResourceTempPath(name);
  if (!IsSafeResourceName(name) || path.empty()) {
    GameCommon::GameLog("SaveResourceFile refused the name %s", name.c_str());
    return false;
  }
  return SaveFile(path, data);
}

std::string CGFilePath::GetResourceTempPath(const std::string& name) {
  CGClientConfig* config = CGClientConfig::GetInstance();
  if (!config || config->GetMainVersion() == 0) return std::string();
  // With the folder "/w/", main version 3 and the name "ui/a.png" this gives "/w/3/ui/a.png"; no
  // separator is added after the writable folder.
  return s_writablePath + config->GetMainVersionString() + "/" + name;
}

void CGFilePath::CheckDirectory(const std::string& path) {
  if (path.empty() || CheckAccess(path.c_str(), F_OK)) return;
  std::string parent = parentOf(path);
  // Parents come first because mkdir creates a single level.
  if (!parent.empty()) CheckDirectory(parent);
  CreateDirectory(path.c_str());
}

bool CGFilePath::CreateDirectory(const char* path) {
  if (::mkdir(path, 0755) == 0) return true;
  struct stat info {};
  // errno is tested before stat can overwrite it. An existing entry counts as success only if it
  // is a directory.
  return errno == EEXIST && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool CGFilePath::CheckAccess(const char* path, int mode) { return ::access(path, mode) == 0; }
