#pragma once

#include <string>
#include <vector>

// The game's file operations on the writable folder: downloaded resources live in a folder named after the
// main version, so a new installation never reads what an older one downloaded.
class CGFilePath {
 public:
  // The writable folder, ending with a separator; set by CreateFileUtils (tests may set it directly).
  static std::string s_writablePath;

  // Installs the game's file lookup as the engine's shared file utilities, remembers the writable folder and
  // points the data-file reader at the engine. Defined beside CGFileUtils, so that the rest of this class
  // builds without the engine.
  static void CreateFileUtils();

  // Replaces the file at `path` with `data` through a temporary file and a rename, creating missing folders
  // first. False for no or empty data, for a file that cannot be written ("SaveFile %s failed") and for a
  // short write ("SaveFile %s not full size %d"); the old file is then left as it was.
  static bool SaveFile(const std::string& path, std::vector<char>* data);
  // SaveFile below the main-version folder; a name that could leave it (a ".." part, a leading "/", a
  // backslash or a NUL) is refused.
  static bool SaveResourceFile(const std::string& name, std::vector<char>* data);
  // Writable folder + main version + "/" + name; empty while the main version is 0.
  static std::string GetResourceTempPath(const std::string& name);
  // A relative resource name that stays below the folder it is joined to.
  static bool IsSafeResourceName(const std::string& name);

  // Creates the folder and, first, its missing parents.
  static void CheckDirectory(const std::string& path);
  // Creates one folder with mode 0755; true when it was created or already existed.
  static bool CreateDirectory(const char* path);
  static bool CheckAccess(const char* path, int mode);
};
