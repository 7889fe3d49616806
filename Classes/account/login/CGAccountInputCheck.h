#pragma once

#include <string>

// The checks of the login and register dialogs before anything is sent; each answers 0 or the result code
// that the default error display shows. Lengths are byte counts.
class CGAccountInputCheck {
 public:
  static constexpr size_t kMaxShortAccount = 3;  // an account of this many bytes or fewer is too short
  static constexpr size_t kMinLongAccount = 46;  // an account of this many bytes or more is too long
  static constexpr size_t kMaxShortPassword = 3;
  static constexpr size_t kMinLongPassword = 26;

  // Account or password empty: 9.
  static int CheckLogin(const std::string& account, const std::string& password);
  // In order: empty 9, account too short 11 or too long 12, password too short 13 or too long 14, the
  // confirmation differs 23.
  static int CheckRegister(const std::string& account, const std::string& password,
                           const std::string& confirm);
};
