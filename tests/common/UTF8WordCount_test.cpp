#include "common/UTF8WordCount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(UTF8WordCount, CountsCharactersByLeadByte) {
  struct Case {
    const char* text;
    int count;
  };
  const std::vector<Case> cases = {
      {"abc", 3},
      {"\xE5\x90\x8D\xE5\xAD\x97", 2},  // two three-byte characters
      {"\xD0\xB0", 1},
      {"", 0},
      {"a\xF0\x9F\x98\x80z", 3},  // a four-byte character
      {"\x80\xBF"
       "a",
       1},              // stray continuation bytes count nothing
      {"\xE5\x90", 1},  // cut short by the terminator
      {"\xF0", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(getUTF8WordCount(c.text), c.count) << c.text;
  EXPECT_EQ(getUTF8WordCount(nullptr), 0);
}

// The lead byte alone says how many bytes follow; they are skipped unchecked, even when they are plain ASCII.
TEST(UTF8WordCount, MalformedTextCountsByLeadBytesAlone) {
  struct Case {
    unsigned char lead;
    std::string rest;
    int count;
  };
  const std::vector<Case> cases = {
      {0x7F, "abcd", 5},              // the last one-byte lead
      {0xBF, "abcd", 4},              // a continuation byte counts nothing and skips nothing
      {0xC0, "abcd", 4},              // the first two-byte lead skips one byte
      {0xDF, "abcd", 4},              // the last two-byte lead
      {0xE0, "abcd", 3},              // the first three-byte lead skips two
      {0xEF, "abcd", 3},              // the last three-byte lead
      {0xF0, "abcd", 2},              // the first four-byte lead skips three
      {0xF0, "a\xF0xyz", 3},          // a lead among the skipped bytes is skipped too
      {0xFF, "abcd", 2},              // as does every lead above it
      {0xF0, "\xF0\xF0\xF0\xF0", 2},  // a run of four-byte leads counts one in four
      {0xF0, "ab", 1},                // fewer than three before the terminator
  };

  for (const Case& c : cases) {
    std::string text = std::string(1, static_cast<char>(c.lead)) + c.rest;
    EXPECT_EQ(getUTF8WordCount(text.c_str()), c.count)
        << std::hex << static_cast<int>(c.lead) << " " << c.rest;
  }
}

TEST(UTF8WordCount, StopsAtTheTerminatorOfATruncatedTail) {
  // The lead byte promises three more bytes; only the terminator follows, at the end of the allocation.
  std::vector<char> text = {'a', '\xF0', '\0'};
  EXPECT_EQ(getUTF8WordCount(text.data()), 2);
}

}  // namespace
