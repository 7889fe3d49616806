/*
 * Tests the masking of blocked words in a text. Word lists are written to a scratch file and
 * loaded, and the filter then overwrites each match in the text with stars. The tests pin the
 * order in which words are applied, the line formats a list may have, and that a failed load
 * leaves no words behind.
 */
#include "core/data/CGWordFilter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

CGWordFilter filterOf(const std::string& fileContent) {
  std::string dir = testsupport::scratchDir("wordfilter");
  std::ofstream(dir + "wordblock.txt", std::ios::binary) << fileContent;
  CGWordFilter filter;
  EXPECT_TRUE(filter.Load(dir + "wordblock.txt"));
  return filter;
}

std::string filtered(const CGWordFilter& filter, std::string text) {
  filter.FilterWord(text);
  return text;
}

const std::string kBom = "\xEF\xBB\xBF";

TEST(CGWordFilter, MasksWordByWordInAscendingOrder) {
  struct Case {
    std::string file;
    std::string text;
    std::string expected;
  };
  // Words are applied one after another in sorted order, whatever their order in the file. In
  // "abc" the word "ab" goes first and gives "**c", after which "bc" no longer matches. Matches do
  // not overlap, so "aa" masks two letters of "aaa". Stars count bytes: two characters of three
  // bytes each become six.
  const Case cases[] = {
      {kBom + "ab\nbc", "abc", "**c"},
      {kBom + "ab", "abab", "****"},
      {kBom + "aa", "aaa", "**a"},
      {kBom + "bc\nab", "abc", "**c"},
      {kBom + "\xE5\xA4\x96\xE6\x8C\x82", "x\xE5\xA4\x96\xE6\x8C\x82y", "x******y"},
      {kBom + "ab", "xyz", "xyz"},
      {kBom + "ab", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(filtered(filterOf(c.file), c.text), c.expected) << c.text;
}

TEST(CGWordFilter, ReadsLinesOfEitherLineEndWithOrWithoutByteOrderMark) {
  struct Case {
    const char* what;
    std::string file;
    int words;
  };
  const Case cases[] = {
      {"LF", kBom + "one\ntwo\nthree", 3},
      {"trailing LF adds no empty word", kBom + "one\ntwo\n", 2},
      {"CRLF", kBom + "one\r\ntwo\r\n", 2},
      {"no byte-order mark keeps the first word whole", "one\ntwo", 2},
      {"blank lines", kBom + "\n\r\none\n\n", 1},
      {"duplicates", kBom + "one\none\r\n", 1},
  };
  for (const Case& c : cases) {
    CGWordFilter filter = filterOf(c.file);
    EXPECT_EQ(filter.GetWordCount(), c.words) << c.what;
    // Catches a leftover carriage return or byte-order mark, since a word stored with one would
    // not match "one!".
    EXPECT_EQ(filtered(filter, "one!"), "***!") << c.what;
  }
}

TEST(CGWordFilter, MissingFileLeavesAnEmptyFilter) {
  // Starts from a filter that already holds a word, so the zero count shows that the failed load
  // cleared it.
  CGWordFilter filter = filterOf(kBom + "one");
  testsupport::LogCapture log;
  EXPECT_FALSE(filter.Load(testsupport::scratchDir("wordfilter-missing") + "none.txt"));
  EXPECT_TRUE(log.contains("Load xml"));
  EXPECT_EQ(filter.GetWordCount(), 0);
  EXPECT_EQ(filtered(filter, "one"), "one");
}

TEST(CGWordFilter, SampleFileMasksItsWords) {
  CGWordFilter filter;
  ASSERT_TRUE(filter.Load(testsupport::resourcePath("wordblock.txt")));
  EXPECT_GT(filter.GetWordCount(), 5);
  EXPECT_EQ(filtered(filter, "no cheat here"), "no ***** here");
}

}  // namespace
