#pragma once

#include <string>

class DevCollection;
class DevHandlerTable;

// Logins (named and guest), registration, player creation, the starter card choice, the game-open record and
// access tokens.
class DevAccountService {
 public:
  static constexpr int kMinRoleName = 2;
  static constexpr int kMaxRoleName = 8;
  static constexpr int kAccessTokenLength = 32;

  explicit DevAccountService(DevCollection& collection) : m_collection(collection) {}
  void Register(DevHandlerTable& table);

  // The result code of a role name check: length in characters, no blank, not taken.
  static int CheckRoleName(const class DevWorld& world, const std::string& name);

 private:
  DevCollection& m_collection;
};
