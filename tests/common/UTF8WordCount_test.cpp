#include "common/UTF8WordCount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(UTF8WordCount, CountsCharactersByLeadByte) {
  struct Case {
    const char* text;
    int count;
  };
  const std::vector<Case> cases = {
      {"abc", 3},
      {"\xE5\x90\x8D\xE5\xAD\x97", 2},        // two three-byte characters
      {"\xD0\xB0", 1},
      {"", 0},
      {"a\xF0\x9F\x98\x80z", 3},              // a four-byte character
      {"\x80\xBF" "a", 1},                     // stray continuation bytes count nothing
      {"\xE5\x90", 1},                         // cut short by the terminator
      {"\xF0", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(getUTF8WordCount(c.text), c.count) << c.text;
  EXPECT_EQ(getUTF8WordCount(nullptr), 0);
}

TEST(UTF8WordCount, StopsAtTheTerminatorOfATruncatedTail) {
  // The lead byte promises three more bytes; only the terminator follows, at the end of the allocation.
  std::vector<char> text = {'a', '\xF0', '\0'};
  EXPECT_EQ(getUTF8WordCount(text.data()), 2);
}

}  // namespace
