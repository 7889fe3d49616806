#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"

// Random player names made of a surname and a given name from three text files of one name per line. Created
// at start-up and loaded on first use by the player creation and rename screens.
class CGPlayerRandomName : public CGSingleton<CGPlayerRandomName> {
 public:
  static constexpr const char* kSurnameFile = "Lastname.txt";
  static constexpr const char* kMaleFile = "Firstmalename.txt";
  static constexpr const char* kFemaleFile = "Firstfemalename.txt";

  // Reads every list that is still empty (a missing file leaves its list empty), then seeds lrand48 with the
  // current time.
  void Load();
  // Surname then given name, the surname drawn first; empty when either list is empty.
  std::string GetRandomMaleName() const;
  std::string GetRandomFemaleName() const;
  void Clear();

  std::vector<std::string> m_surnames;
  std::vector<std::string> m_maleNames;
  std::vector<std::string> m_femaleNames;

 private:
  std::string Compose(const std::vector<std::string>& givenNames) const;
};
