#pragma once

#include <string>

// The invite code players share: the role id in base 33 (letters A-Z without I and O, then 1-9), padded to
// six letters with "A", behind a check letter of the digit sum.
class CGInviteKey {
 public:
  static bool GetInviteKeyFromRoleId(int roleId, std::string& key);
};
