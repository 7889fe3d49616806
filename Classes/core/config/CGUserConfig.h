#pragma once

#include <set>
#include <string>

#include "common/CGSingleton.h"
#include "core/update/CGUpdateFileList.h"

class SocketPackage;
class SocketPackageIn;

// The player's settings file "User.Config" in the writable folder (wire encoding, no frame). The password is
// stored protected (CGPasswordCipher, key file "User.Key" beside it); a clear one from an older file is read
// and written protected at the next save. Neither the password nor the account is ever logged.
class CGUserConfig : public CGSingleton<CGUserConfig> {
 public:
  static constexpr const char* kFileName = "User.Config";
  static constexpr const char* kKeyFileName = "User.Key";

  // False when the file cannot be read or is cut short; fields read before the break keep their new values.
  bool Load();
  bool Save();
  int create(SocketPackage* out);
  int parse(SocketPackageIn* in);

  // The chosen server's address: where every main and background request goes.
  const std::string& GetURL() const { return m_server.m_address; }
  void GetSound(bool& music, bool& sound) const;
  // Stores both switches and saves at once.
  void SetSound(bool music, bool sound);

  int m_resourceVersion = 0;
  std::string m_account;
  std::string m_password;
  std::string m_deviceId;
  // Only the name, address and status are stored.
  CGUpdateFileList::SServerInfo m_server;
  bool m_music = true;
  bool m_sound = true;
  // Rewards already announced to the player.
  std::set<int> m_numbers;
  // Lineup slots already announced; in memory only.
  std::set<int> m_deckNumbers;

 private:
  // The file's fields in order; `passwordRead` tells whether the read got as far as the password.
  template <class Io>
  bool wireFields(Io& io, std::string& storedPassword, bool& passwordRead);
  static std::string FilePath();
};
