/*
 * Draws names from three lists read from text files. Load has to come before the first draw, and
 * after Clear the names come out empty until Load runs again.
 */
#include "core/table/CGPlayerRandomName.h"

#include <cstdlib>

#include "common/CGDateTime.h"
#include "core/data/CGTextLineFile.h"

namespace {

// A list that already holds names is not read again, so repeated calls of Load do not append
// duplicates.
void loadIfEmpty(const char* path, std::vector<std::string>& names) {
  if (names.empty()) CGTextLineFile::Read(path, names);
}

const std::string& draw(const std::vector<std::string>& names) {
  // An empty list would mean a modulo by zero; Compose checks both lists before drawing.
  return names[static_cast<size_t>(lrand48()) % names.size()];
}

}  // namespace

void CGPlayerRandomName::Load() {
  loadIfEmpty(kSurnameFile, m_surnames);
  loadIfEmpty(kMaleFile, m_maleNames);
  loadIfEmpty(kFemaleFile, m_femaleNames);
  srand48(CGDateTime::getCurrentTime());
}

std::string CGPlayerRandomName::GetRandomMaleName() const { return Compose(m_maleNames); }

std::string CGPlayerRandomName::GetRandomFemaleName() const { return Compose(m_femaleNames); }

void CGPlayerRandomName::Clear() {
  m_surnames.clear();
  m_maleNames.clear();
  m_femaleNames.clear();
}

std::string CGPlayerRandomName::Compose(const std::vector<std::string>& givenNames) const {
  if (m_surnames.empty() || givenNames.empty()) return std::string();
  // Drawn in its own statement because the evaluation order of two draws within one sum is not
  // fixed.
  std::string name = draw(m_surnames);
  return name + draw(givenNames);
}
