#pragma once

#include <string>

// The folder of update files the server publishes under /update/. "UpdateFileList.bin" is served from the
// folder when it has one; otherwise it is made from the folder's files (name and MD5 of each), with the
// given version and this server as the update address and the only game server.
class DevUpdateFolder {
 public:
  static constexpr const char* kListName = "UpdateFileList.bin";

  DevUpdateFolder(std::string root, int listVersion) : m_root(std::move(root)), m_listVersion(listVersion) {}

  // The bytes of a file below the root; false for a name that could leave the root, or a missing file.
  bool Read(const std::string& name, const std::string& serverAddress, std::string& bytes) const;

  // A relative name without "..", backslash, NUL or leading "/".
  static bool IsSafeName(const std::string& name);

 private:
  std::string MakeList(const std::string& serverAddress) const;

  std::string m_root;
  int m_listVersion;
};
