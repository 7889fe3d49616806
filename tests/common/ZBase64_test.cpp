/*
 * Checks encoding and decoding against fixed vectors, then against each other for all byte values.
 * The alphabet has '*' for 62 and '-' for 63 instead of the usual '+' and '/'. Decoding takes an
 * explicit length and adds the number of bytes produced to the caller's counter.
 */
#include "common/ZBase64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string encode(const std::string& bytes) {
  return ZBase64::Encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

std::string decode(const std::string& text, int length, int* count = nullptr) {
  int counted = 0;
  std::string bytes = ZBase64::Decode(text.data(), length, counted);
  if (count) *count = counted;
  return bytes;
}

TEST(ZBase64, EncodeVectors) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"abc", "YWJj"},
      {"ab", "YWI="},
      {"a", "YQ=="},
      {"", ""},
      {std::string("\xFB\xFF\xFF", 3), "*---"},  // values 62, 63, 63, 63
      {std::string("\xFB\xEF\xBE", 3), "****"},
      {std::string("\xFC", 1), "-A=="},
      {std::string("\x00\x00\x00", 3), "AAAA"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(encode(bytes), text) << text;
  // The bits split into 111110, 111111 and a last 0000 filled up to 000000, giving 62, 63 and 0;
  // one '=' completes the group.
  EXPECT_EQ(encode(std::string("\xFB\xF0", 2)), "*-A=");
}

TEST(ZBase64, DecodeVectors) {
  struct Case {
    std::string text;
    int length;
    std::string bytes;
  };
  // Line breaks are skipped but count towards length, hence 9 for the 8 characters around one. In
  // the '!' case the values 24, 0, 9 and 35 pack into 0x60, 0x02, 0x63.
  const std::vector<Case> cases = {
      {"YWJj", 4, "abc"},
      {"YWI=", 4, "ab"},
      {"YQ==", 4, "a"},
      {"YWJj\nYQ==", 9, "abca"},
      {"YWJj\r\nYWJj", 10, "abcabc"},
      {"YWJjYWJj", 4, "abc"},               // stops at length
      {"*---", 4, "\xFB\xFF\xFF"},
      {"YQ==YWJj", 8, "aabc"},              // a group always counts 4 characters
      {"Y!Jj", 4, std::string("\x60\x02\x63", 3)},  // a letter outside the alphabet counts 0
      {"YWJ", 3, "ab"},                      // cut group: what its letters hold
      {"YW", 2, "a"},
      {"Y", 1, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.text, c.length), c.bytes) << c.text << " / " << c.length;
}

TEST(ZBase64, DecodeAddsToTheCallersCount) {
  int count = 5;
  std::string text = "YWJj";
  EXPECT_EQ(ZBase64::Decode(text.data(), 4, count), "abc");
  EXPECT_EQ(count, 8);
  EXPECT_EQ(ZBase64::Decode(nullptr, 4, count), "");
  EXPECT_EQ(ZBase64::Decode(text.data(), -4, count), "");
  EXPECT_EQ(count, 8);
}

TEST(ZBase64, DecodeNeverReadsPastLength) {
  // The text sits at the very end of its own allocation, so a read past `length` is an ASan report.
  for (int length = 1; length <= 7; ++length) {
    std::vector<char> exact(length, 'Q');
    int count = 0;
    ZBase64::Decode(exact.data(), length, count);
    // Two leftover letters hold one whole byte and three hold two, while a single one has just 6
    // bits and gives none: length 7 gives 3 + 2 = 5, length 5 stays at 3.
    EXPECT_EQ(count, length / 4 * 3 + (length % 4 >= 2 ? length % 4 - 1 : 0)) << length;
  }
}

TEST(ZBase64, RoundTripsEveryByteValue) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // The sizes 256, 255, 254 and 253 leave remainders 1, 0, 2 and 1 when divided by 3, so each kind
  // of padding occurs.
  for (size_t cut = 0; cut < 4; ++cut) {
    std::string bytes = all.substr(cut);
    std::string text = encode(bytes);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-="),
              std::string::npos);
    int count = 0;
    EXPECT_EQ(decode(text, static_cast<int>(text.size()), &count), bytes);
    EXPECT_EQ(count, static_cast<int>(bytes.size()));
  }
}

}  // namespace
