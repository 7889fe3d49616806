#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/update/CGUpdateFileList.h"

// The local and the server copy of the update list, and what the update screen asks of them.
class CGUpdateFileListProcessor : public CGSingleton<CGUpdateFileListProcessor> {
 public:
  static constexpr const char* kListName = "UpdateFileList.bin";
  // The platform login type whose notice board has a page of its own.
  static constexpr int kOwnBoardLoginType = 10001;

  // The downloaded list; logs "load UpdateFileList failed!\n" on failure.
  bool LoadServer(std::vector<char>* body);
  // The saved local list, below the main-version folder.
  bool LoadLocal();
  // Takes the server list's version, servers and update address into the local list and saves it.
  bool SaveLocal();
  // Rebuilds the local list from the files the device holds (downloaded copies first), in server order;
  // unreadable files are left out.
  bool CalcLocalMD5();
  // True when the body's MD5 equals the digest of the last server entry of that name.
  bool CheckMD5WithServer(const std::string& name, std::vector<char>* body) const;
  // Takes the last server entry's digest into the first local entry of that name, or appends one.
  bool UpdateLocalMD5(const std::string& name);
  // Server entries whose first local entry is missing or differs, in server order.
  std::vector<CGUpdateFileList::SFileInfo> GetDifferentFileList() const;

  const std::string& GetUpdateURL() const;
  int GetServerVersion() const { return m_server.m_listVersion; }
  // The server list's servers when it has any, else the local list's.
  void GetURL(std::vector<CGUpdateFileList::SServerInfo>& out) const;
  // The notice-board page for the platform login type, on the build's notice-board host.
  static std::string GetBillboardURL(int loginType);

  CGUpdateFileList m_local;
  CGUpdateFileList m_server;

 private:
  const CGUpdateFileList::SFileInfo* LastServerEntry(const std::string& name) const;
};
