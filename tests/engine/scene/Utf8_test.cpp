#include "engine/scene/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, ToUtf16) {
  struct Case {
    std::string text;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\xE5\x90\x8D\xE5\xAD\x97", u"\u540D\u5B57"},       // two Chinese characters
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},               // beyond the first plane: a surrogate pair
      {"a\xFF" "b", u"a\xFFFD" "b"},                       // a stray byte
      {"\xE5\x90", u"\xFFFD\xFFFD"},                       // a cut sequence
      {"\xC0\xAF", u"\xFFFD\xFFFD"},                       // an overlong "/"
      {"\xE0\x80\xAF", u"\xFFFD"},                         // another overlong form
      {"\xED\xA0\x80", u"\xFFFD"},                         // a surrogate spelled in UTF-8
      {"\xF4\x90\x80\x80", u"\xFFFD"},                     // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(zivo::Utf8::toUtf16(c.text), c.utf16) << c.text;
}

}  // namespace
