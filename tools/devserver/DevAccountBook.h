#pragma once

#include <map>
#include <random>
#include <string>
#include <utility>

// The server's accounts: named accounts with a salted password digest, and guest accounts by guest id. Each
// account has at most one player.
class DevAccountBook {
 public:
  struct Account {
    int m_accountId = 0;
    std::string m_name;  // empty for a guest
    std::string m_salt;
    std::string m_passwordDigest;
    std::string m_guestId;
    int m_playerId = 0;
  };

  explicit DevAccountBook(std::mt19937& random) : m_random(random) {}

  // A result code of 0 and the account, or a refusal code and null.
  Account* Register(const std::string& name, const std::string& password, const std::string& guestId,
                    int& code);
  Account* Login(const std::string& name, const std::string& password, int& code);
  // The guest account of the id, made on first use; null (code set) for an empty id.
  Account* LoginGuest(const std::string& guestId, int& code);
  // The account of a platform SDK login (the channel's login type and user name), made on first use; the
  // stand-in takes any non-empty session of the channel. Null (code set) without a name or a session.
  Account* LoginPlatform(int loginType, const std::string& name, const std::string& session, int& code);
  Account* Find(int accountId);

 private:
  std::string Digest(const std::string& salt, const std::string& password) const;
  Account& Add();

  std::mt19937& m_random;
  std::map<int, Account> m_accounts;
  std::map<std::string, int> m_byName;
  std::map<std::string, int> m_byGuestId;
  std::map<std::pair<int, std::string>, int> m_byPlatformName;
  int m_nextAccountId = 10001;
};
