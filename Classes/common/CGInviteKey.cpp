/*
 * Peels off base-33 digits from the lowest up, summing them for the check letter.
 */
#include "common/CGInviteKey.h"

namespace {
const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ123456789";
constexpr int kBase = 33;
}  // namespace

bool CGInviteKey::GetInviteKeyFromRoleId(int roleId, std::string& key) {
  key.clear();
  int sum = 0;
  // Id 34 gives "BB", padded to "AAAABB"; the digit sum 2 puts "C" in front.
  for (int id = roleId; id > 0; id /= kBase) {
    int digit = id % kBase;
    key.insert(key.begin(), kLetters[digit]);
    sum += digit;
  }
  if (key.size() < 6) key.insert(0, 6 - key.size(), 'A');
  key.insert(key.begin(), kLetters[sum % kBase]);
  return true;
}
