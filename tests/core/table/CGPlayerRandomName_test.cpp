/*
 * Checks the random player names, built from a surname and a given name read from separate text
 * files. Load fills the lists, and the getters join one entry from each. One-entry lists make the
 * random choice predictable.
 */
#include "core/table/CGPlayerRandomName.h"

#include <gtest/gtest.h>

#include "support/MemoryFiles.h"

namespace {

class CGPlayerRandomNameTest : public ::testing::Test {
 protected:
  testsupport::MemoryFiles m_files;
  CGPlayerRandomName m_names;
};

TEST_F(CGPlayerRandomNameTest, NameFilesSplitIntoLines) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF", {}},
      {"\xEF\xBB\xBF"
       "Li\nWang",
       {"Li", "Wang"}},
      {"\xEF\xBB\xBF"
       "Li\nWang\n",
       {"Li", "Wang"}},
      {"Li\r\nWang\r\n", {"Li", "Wang"}},  // no mark: the first bytes are a name
      {"\n\nZhao\n\n", {"Zhao"}},
  };
  for (const Case& c : cases) {
    // Load skips a list that is already filled, so without Clear the later cases would still see
    // the names of an earlier one.
    m_names.Clear();
    m_files.Put(CGPlayerRandomName::kSurnameFile, c.text);
    m_names.Load();
    EXPECT_EQ(m_names.m_surnames, c.names) << c.text;
  }
}

TEST_F(CGPlayerRandomNameTest, NameIsSurnameThenGivenName) {
  m_files.Put(CGPlayerRandomName::kSurnameFile, "Li\n");
  m_files.Put(CGPlayerRandomName::kMaleFile, "Bo\n");
  m_names.Load();
  EXPECT_EQ(m_names.GetRandomMaleName(), "LiBo");
  // A surname alone is not enough: with either list empty the result is an empty string.
  EXPECT_EQ(m_names.GetRandomFemaleName(), "");  // no female file
}

TEST_F(CGPlayerRandomNameTest, LoadedListsAreNotReadAgain) {
  m_files.Put(CGPlayerRandomName::kSurnameFile, "Li\n");
  m_names.Load();
  m_files.Put(CGPlayerRandomName::kSurnameFile, "Wang\nZhao\n");
  m_names.Load();
  EXPECT_EQ(m_names.m_surnames, std::vector<std::string>{"Li"});
  EXPECT_EQ(m_names.GetRandomMaleName(), "");
}

}  // namespace
