#pragma once

#include <string>
#include <vector>

// Random player names made of a surname and a given name from three text files of one name per line. Loaded on
// first use by the player creation and rename screens.
class CGPlayerRandomName {
 public:
  static constexpr const char* kSurnameFile = "Lastname.txt";
  static constexpr const char* kMaleFile = "Firstmalename.txt";
  static constexpr const char* kFemaleFile = "Firstfemalename.txt";

  // Reads every list that is still empty (a missing file leaves its list empty), then seeds lrand48 with the
  // current time.
  static void Load();
  // Surname then given name, the surname drawn first; empty when either list is empty.
  static std::string GetRandomMaleName();
  static std::string GetRandomFemaleName();
  static void Clear();

  static std::vector<std::string> s_surnames;
  static std::vector<std::string> s_maleNames;
  static std::vector<std::string> s_femaleNames;

 private:
  static std::string Compose(const std::vector<std::string>& givenNames);
};
