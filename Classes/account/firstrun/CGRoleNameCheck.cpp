/*
 * Tests a name in a fixed order and returns at the first failure, so a lone space yields
 * E_NAME_HAVE_BLANK although it is also too short.
 */
#include "account/firstrun/CGRoleNameCheck.h"

#include "common/UTF8WordCount.h"
#include "core/data/CGWordFilter.h"
#include "core/message/ResultCode.h"

namespace rc = ResultCode;

int CGRoleNameCheck::Check(const std::string& name) {
  if (name.find(' ') != std::string::npos) return rc::E_NAME_HAVE_BLANK;
  // The filter rewrites its argument in place, so it gets a copy to compare with the typed name.
  std::string filtered = name;
  CGWordFilter::Create()->FilterWord(filtered);
  if (filtered != name) return rc::E_NAME_BLOCKED;
  const int characters = getUTF8WordCount(name.c_str());
  if (characters < kMinCharacters) return rc::E_NAME_TOOSHORT;
  if (characters > kMaxCharacters) return rc::E_NAME_TOOLONG;
  return rc::E_SUCCESS;
}
