#include "core/table/CGPlayerRandomName.h"

#include <cstdlib>

#include "common/CGDateTime.h"
#include "core/data/CGTextLineFile.h"

std::vector<std::string> CGPlayerRandomName::s_surnames;
std::vector<std::string> CGPlayerRandomName::s_maleNames;
std::vector<std::string> CGPlayerRandomName::s_femaleNames;

namespace {

void loadIfEmpty(const char* path, std::vector<std::string>& names) {
  if (names.empty()) CGTextLineFile::Read(path, names);
}

const std::string& draw(const std::vector<std::string>& names) {
  return names[static_cast<size_t>(lrand48()) % names.size()];
}

}  // namespace

void CGPlayerRandomName::Load() {
  loadIfEmpty(kSurnameFile, s_surnames);
  loadIfEmpty(kMaleFile, s_maleNames);
  loadIfEmpty(kFemaleFile, s_femaleNames);
  srand48(CGDateTime::getCurrentTime());
}

std::string CGPlayerRandomName::GetRandomMaleName() { return Compose(s_maleNames); }

std::string CGPlayerRandomName::GetRandomFemaleName() { return Compose(s_femaleNames); }

void CGPlayerRandomName::Clear() {
  s_surnames.clear();
  s_maleNames.clear();
  s_femaleNames.clear();
}

std::string CGPlayerRandomName::Compose(const std::vector<std::string>& givenNames) {
  if (s_surnames.empty() || givenNames.empty()) return std::string();
  std::string name = draw(s_surnames);
  return name + draw(givenNames);
}
