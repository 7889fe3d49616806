/*
 * Turns relative names into paths by trying a list of root folders in order, and reads, writes and
 * creates files. Reads of relative names go through the virtual lookup and end in a static reader
 * that uses no instance state, while writes take their path as given. One mutex per instance
 * guards the roots, the writable folder and the cache of found paths. Changing the roots empties
 * that cache, since an earlier answer may no longer be the first match.
 */
#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFileWriter.h"

namespace zivo {

namespace {
std::mutex g_instanceMutex;
std::unique_ptr<FileUtils> g_instance;

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Compares whole parts between separators: "a/../b" yields "a", then "..", and gives true, while
// "a..b" is a single part and gives false. After the last part `start` is one past the size, which
// ends the loop.
bool FileUtils::hasParentComponent(const std::string& name) {
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
    start = end + 1;
  }
  return false;
}

FileUtils* FileUtils::getInstance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = std::make_unique<FileUtils>();
  return g_instance.get();
}

void FileUtils::setInstance(FileUtils* instance) {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  // The previous instance is deleted here, so a pointer obtained earlier from `getInstance` must
  // not be used afterwards.
  g_instance.reset(instance ? instance : new FileUtils());
}

std::string FileUtils::withTrailingSlash(const std::string& path) {
  // An empty path stays empty: adding a slash would turn the working folder into the root of the
  // file system.
  if (path.empty() || path.back() == '/') return path;
  return path + "/";
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  return lookupInRoots(filename);
}

std::string FileUtils::lookupInRoots(const std::string& filename) const {
  if (filename.empty() || isAbsolutePath(filename)) return filename;
  if (hasParentComponent(filename)) {
    log("FileUtils: refused a name that leaves the resource folders: %s", filename.c_str());
    return "";
  }
  std::vector<std::string> roots;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto cached = m_fullPathCache.find(filename);
    if (cached != m_fullPathCache.end()) return cached->second;
    // The roots are copied so that the file checks below run without holding the lock.
    roots = m_roots;
  }
  for (const std::string& root : roots) {
    std::string candidate = root + filename;
    if (isRegularFile(candidate)) {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Only hits are remembered. A missing name is searched again on the next call, but a found
      // one keeps its path until the cache is cleared, even if an earlier root gains the same
      // file.
      m_fullPathCache[filename] = candidate;
      return candidate;
    }
  }
  return filename;
}

std::string FileUtils::resourcePathOf(const std::string& name) const {
  // These names are refused before the lookup because `fullPathForFilename` is virtual and the
  // base version returns an absolute name unchanged, which would look like "not found" below.
  if (name.empty() || isAbsolutePath(name) || hasParentComponent(name)) return "";
  std::string path = fullPathForFilename(name);
  // A name found in no root comes back as it was, relative to the working folder.
  return path == name ? "" : path;
}

void FileUtils::setSearchRoots(const std::vector<std::string>& roots) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_roots.clear();
  for (const std::string& root : roots) m_roots.push_back(withTrailingSlash(root));
  m_fullPathCache.clear();
}

void FileUtils::addSearchRoot(const std::string& root, bool front) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::string normalised = withTrailingSlash(root);
  if (front) {
    m_roots.insert(m_roots.begin(), normalised);
  } else {
    m_roots.push_back(normalised);
  }
  m_fullPathCache.clear();
}

std::vector<std::string> FileUtils::getSearchRoots() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_roots;
}

void FileUtils::purgeCachedEntries() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_fullPathCache.clear();
}

void FileUtils::setWritablePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_writablePath = withTrailingSlash(path);
}

std::string FileUtils::getWritablePath() const {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The default is worked out on first use and then kept; setting an empty path brings it back
    // on the next call.
    if (m_writablePath.empty()) {
      std::error_code error;
      m_writablePath.assign(withTrailingSlash((std::filesystem::current_path(error) / "writable").string()));
    }
    path = m_writablePath;
  }
  // Runs on every call, so a folder deleted in the meantime is created again.
  createDirectories(path);
  return path;
}

bool FileUtils::isFileExist(const std::string& filename) const {
  return isRegularFile(isAbsolutePath(filename) ? filename : fullPathForFilename(filename));
}

bool FileUtils::readFile(const std::string& filename, std::vector<char>& out, size_t maxBytes) const {
  std::string path = isAbsolutePath(filename) ? filename : fullPathForFilename(filename);
  if (readWholeFile(path, out, maxBytes)) return true;
  logDebug("FileUtils: cannot read %s", filename.c_str());
  return false;
}

bool FileUtils::readWholeFile(const std::string& fullPath, std::vector<char>& out, size_t maxBytes) {
  out.clear();
  FILE* file = fullPath.empty() ? nullptr : std::fopen(fullPath.c_str(), "rb");
  if (!file) return false;
  bool ok = false;
  struct stat info {};
  // The size is taken from the open handle, so it belongs to the file being read, and it is
  // checked before the buffer is allocated. An empty file counts as a success; on failure `out` is
  // left empty.
  if (::fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<unsigned long long>(info.st_size) <= maxBytes) {
    out.resize(static_cast<size_t>(info.st_size));
    ok = out.empty() || std::fread(out.data(), 1, out.size(), file) == out.size();
    if (!ok) out.clear();
  }
  std::fclose(file);
  return ok;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::vector<char> data;
  // A failed read and an empty file give the same answer; use `readFile` to tell them apart.
  if (!readFile(filename, data)) return "";
  return std::string(data.begin(), data.end());
}

bool FileUtils::writeFile(const std::string& path, const std::vector<char>& data) const {
  return AtomicFileWriter::write(path, data.data(), data.size());
}

bool FileUtils::createDirectories(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The answer depends on whether the folder exists now, not on whether this call created it, so
  // an existing folder gives true.
  return std::filesystem::is_directory(path, error);
}

}  // namespace zivo
