/*
 * Keeps accounts in one map by id, with three further maps that lead from a name, a guest id or a
 * platform login to that id. Registering and the first guest or platform login create accounts
 * through Add; later logins only look them up. The pointers handed out point into the account map,
 * whose entries stay in place when others are added.
 */
#include "DevAccountBook.h"

#include <openssl/evp.h>

#include "core/message/ResultCode.h"

namespace {

// The limits count bytes, as size() does, and both ends are allowed: two characters of three bytes
// each make a name of 6, which passes.
constexpr size_t kMinNameLength = 4;
constexpr size_t kMaxNameLength = 32;
constexpr size_t kMinPasswordLength = 4;
constexpr size_t kMaxPasswordLength = 32;

int CheckCredentials(const std::string& name, const std::string& password) {
  if (name.empty() || password.empty()) return ResultCode::E_ACCOUNT_NAME_PASSWORD_NULL;
  if (name.size() < kMinNameLength) return ResultCode::E_ACCOUNT_TOO_SHORT;
  if (name.size() > kMaxNameLength) return ResultCode::E_ACCOUNT_TOO_LONG;
  if (password.size() < kMinPasswordLength) return ResultCode::E_PASSWORD_TOO_SHORT;
  if (password.size() > kMaxPasswordLength) return ResultCode::E_PASSWORD_TOO_LONG;
  return ResultCode::E_SUCCESS;
}

}  // namespace

// The result is the raw 32 bytes of SHA-256, not text. It may contain zero bytes, so the string is
// built with an explicit length.
std::string DevAccountBook::Digest(const std::string& salt, const std::string& password) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const std::string input = salt + password;
  EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<const char*>(digest), length);
}

DevAccountBook::Account& DevAccountBook::Add() {
  Account& account = m_accounts[m_nextAccountId];
  // The id is raised only after it has served as key and as m_accountId, so the two agree; the
  // first account gets 10001.
  account.m_accountId = m_nextAccountId++;
  return account;
}

DevAccountBook::Account* DevAccountBook::Register(const std::string& name, const std::string& password,
                                                  const std::string& guestId, int& code) {
  code = CheckCredentials(name, password);
  if (code != ResultCode::E_SUCCESS) return nullptr;
  if (m_byName.count(name)) {
    code = ResultCode::E_ACCOUNT_EXIST;
    return nullptr;
  }
  // Registering from a guest account names that account, so the guest keeps its player.
  Account* account = nullptr;
  auto guest = m_byGuestId.find(guestId);
  // A guest account that already has a name is not renamed; registering from it again makes a new
  // account.
  if (!guestId.empty() && guest != m_byGuestId.end() && m_accounts[guest->second].m_name.empty()) {
    account = &m_accounts[guest->second];
  } else {
    account = &Add();
  }
  account->m_name = name;
  // The salt must be set before the digest, which is taken over salt and password together; Login
  // repeats the same sum with the stored salt.
  account->m_salt = std::to_string(m_random()) + std::to_string(m_random());
  account->m_passwordDigest = Digest(account->m_salt, password);
  m_byName[name] = account->m_accountId;
  return account;
}

DevAccountBook::Account* DevAccountBook::Login(const std::string& name, const std::string& password,
                                               int& code) {
  auto it = m_byName.find(name);
  if (name.empty() || password.empty()) {
    code = ResultCode::E_ACCOUNT_NAME_PASSWORD_NULL;
    return nullptr;
  }
  if (it == m_byName.end()) {
    code = ResultCode::E_ACCOUNT_NOT_EXIST;
    return nullptr;
  }
  Account& account = m_accounts[it->second];
  if (Digest(account.m_salt, password) != account.m_passwordDigest) {
    code = ResultCode::E_PASSWORD_ERROR;
    return nullptr;
  }
  code = ResultCode::E_SUCCESS;
  return &account;
}

DevAccountBook::Account* DevAccountBook::LoginGuest(const std::string& guestId, int& code) {
  if (guestId.empty()) {
    code = ResultCode::E_ACCOUNT_NAME_PASSWORD_NULL;
    return nullptr;
  }
  code = ResultCode::E_SUCCESS;
  auto it = m_byGuestId.find(guestId);
  // A known guest id returns its account with the success code set above, including after the
  // account was given a name.
  if (it != m_byGuestId.end()) return &m_accounts[it->second];
  Account& account = Add();
  account.m_guestId = guestId;
  m_byGuestId[guestId] = account.m_accountId;
  return &account;
}

DevAccountBook::Account* DevAccountBook::LoginPlatform(int loginType, const std::string& name,
                                                       const std::string& session, int& code) {
  if (name.empty() || session.empty()) {
    code = ResultCode::E_ACCOUNT_NAME_PASSWORD_NULL;
    return nullptr;
  }
  code = ResultCode::E_SUCCESS;
  // The login type is part of the key, so "ann" under type 1 and "ann" under type 2 are two
  // accounts.
  const std::pair<int, std::string> key(loginType, name);
  auto it = m_byPlatformName.find(key);
  if (it != m_byPlatformName.end()) return &m_accounts[it->second];
  Account& account = Add();
  m_byPlatformName[key] = account.m_accountId;
  return &account;
}

DevAccountBook::Account* DevAccountBook::Find(int accountId) {
  // Looks up with find, because operator[] would add an empty account for an unknown id.
  auto it = m_accounts.find(accountId);
  return it == m_accounts.end() ? nullptr : &it->second;
}
