#pragma once

#include <string>

// The check of a typed role name before the creation or rename request is sent: 0, or the result code that
// the default error display shows.
class CGRoleNameCheck {
 public:
  static constexpr int kMinCharacters = 2;
  static constexpr int kMaxCharacters = 8;

  // In order: an ASCII space 96; a blocked word (the word filter changes the name) 21; fewer than 2 UTF-8
  // characters 19; more than 8 characters 20.
  static int Check(const std::string& name);
};
