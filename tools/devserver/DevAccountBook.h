#pragma once

#include <map>
#include <random>
#include <string>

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
  Account* Find(int accountId);

 private:
  std::string Digest(const std::string& salt, const std::string& password) const;
  Account& Add();

  std::mt19937& m_random;
  std::map<int, Account> m_accounts;
  std::map<std::string, int> m_byName;
  std::map<std::string, int> m_byGuestId;
  int m_nextAccountId = 10001;
};
