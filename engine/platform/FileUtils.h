#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace zivo {

// Finds and reads the program's files. A relative name is looked up in the resource roots in order (the
// downloaded folder first, the packaged resources last); the game installs a subclass that overrides
// `fullPathForFilename`. Every operation is safe to call from several threads at once; install roots and
// the instance at start-up, before other threads use them.
class FileUtils {
 public:
  static constexpr size_t kDefaultMaxFileSize = 64u << 20;

  static FileUtils* getInstance();
  // Takes ownership; null restores a fresh default instance.
  static void setInstance(FileUtils* instance);

  FileUtils() = default;
  virtual ~FileUtils() = default;

  // The absolute path of a resource name: an absolute name is returned as it is; a relative one is
  // joined to the first root that holds the file. A name that is found nowhere is returned unchanged;
  // a relative name with a ".." component is refused with an empty answer.
  virtual std::string fullPathForFilename(const std::string& filename) const;

  // The full path of a relative name found through `fullPathForFilename`; empty for an absolute name, a name
  // with a ".." part and a name found in no root. What scripts may read goes through it.
  std::string resourcePathOf(const std::string& name) const;

  void setSearchRoots(const std::vector<std::string>& roots);
  void addSearchRoot(const std::string& root, bool front = false);
  std::vector<std::string> getSearchRoots() const;
  // Forgets the remembered lookups (after files were added to a root).
  void purgeCachedEntries();

  // The folder the program may write to, ending with "/"; created on demand.
  void setWritablePath(const std::string& path);
  std::string getWritablePath() const;

  bool isFileExist(const std::string& filename) const;
  // Reads the whole file; false (after a log line) when it is missing, unreadable or larger than maxBytes.
  bool readFile(const std::string& filename, std::vector<char>& out,
                size_t maxBytes = kDefaultMaxFileSize) const;
  std::string getStringFromFile(const std::string& filename) const;
  // Replaces the file through a temporary file and a rename; false on any short or failed write.
  bool writeFile(const std::string& path, const std::vector<char>& data) const;
  bool createDirectories(const std::string& path) const;

  static bool isAbsolutePath(const std::string& path);
  // Whether a name has a ".." component (between "/" or "\\").
  static bool hasParentComponent(const std::string& name);
  // Reads a file by its full path, without lookup; for worker threads that must not touch the instance.
  static bool readWholeFile(const std::string& fullPath, std::vector<char>& out, size_t maxBytes);

 protected:
  // The engine's own lookup in the roots, for subclasses that add candidates of their own.
  std::string lookupInRoots(const std::string& filename) const;

 private:
  static std::string withTrailingSlash(const std::string& path);

  mutable std::mutex m_mutex;
  std::vector<std::string> m_roots;
  mutable std::string m_writablePath;
  mutable std::unordered_map<std::string, std::string> m_fullPathCache;
};

}  // namespace zivo
