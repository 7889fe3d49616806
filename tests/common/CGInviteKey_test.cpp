/*
 * Checks the base-33 keys of role ids: six digits padded with A, the zero digit, behind a letter
 * for the digit sum modulo 33. So 34 has digits BB behind C.
 */
#include "common/CGInviteKey.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(CGInviteKey, KeysOfRoleIds) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "BAAAAAB"},
      {34, "CAAAABB"},
      {0, "AAAAAAA"},
      {-5, "AAAAAAA"},
      {32, "9AAAAA9"},
      {33, "BAAAABA"},
      {1291467968, "4999999"},   // the largest six-letter id
      {1291467969, "BBAAAAAA"},  // seven letters, no padding
      {INT_MAX, "5BX536XB"},
  };
  for (const auto& [roleId, expected] : cases) {
    // The old text must be replaced, not extended.
    std::string key = "stale";
    EXPECT_TRUE(CGInviteKey::GetInviteKeyFromRoleId(roleId, key));
    EXPECT_EQ(key, expected) << roleId;
  }
}

}  // namespace
