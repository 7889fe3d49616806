/*
 * Plain string tests run before a request is built; the first one that fails decides the code, so
 * a call reports one problem at a time.
 */
#include "account/login/CGAccountInputCheck.h"

#include "core/message/ResultCode.h"

namespace rc = ResultCode;

int CGAccountInputCheck::CheckLogin(const std::string& account, const std::string& password) {
  return account.empty() || password.empty() ? rc::E_ACCOUNT_NAME_PASSWORD_NULL : rc::E_SUCCESS;
}

int CGAccountInputCheck::CheckRegister(const std::string& account, const std::string& password,
                                       const std::string& confirm) {
  // Relies on success being 0: any other code ends the check here.
  if (int code = CheckLogin(account, password)) return code;
  // The bounds are refused themselves, so 4 to 45 bytes pass here and 4 to 25 for the password.
  if (account.size() <= kMaxShortAccount) return rc::E_ACCOUNT_TOO_SHORT;
  if (account.size() >= kMinLongAccount) return rc::E_ACCOUNT_TOO_LONG;
  if (password.size() <= kMaxShortPassword) return rc::E_PASSWORD_TOO_SHORT;
  if (password.size() >= kMinLongPassword) return rc::E_PASSWORD_TOO_LONG;
  if (password != confirm) return rc::E_PASSWORD_CONFIRM_ERROR;
  return rc::E_SUCCESS;
}
