/*
 * Checks a printf-like formatter that knows the real type of each argument. Matching placeholders
 * expand as in C; a wrong, missing or unknown one is logged and either converted, when the value
 * allows it, or left in the text as written. Later tests check the bounds on width and precision
 * and the cut to a fixed buffer. Fault messages go through the game log, so LogCapture has to
 * exist before the formatting calls.
 */
#include "common/CGTextFormatter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

enum class Colour { E_RED = 3 };

TEST(CGTextFormatter, ExpandsPlaceholdersLikePrintf) {
  struct Case {
    std::string got;
    std::string expected;
  };
  std::string name = "Ayla";
  // The argument's type decides how a number prints, so %d shows ULLONG_MAX unsigned. A null
  // string prints as (null), a null format gives empty text, a zero character adds nothing and
  // surplus arguments are ignored.
  const std::vector<Case> cases = {
      {CGTextFormatter::Format("plain text"), "plain text"},
      {CGTextFormatter::Format("%d gold", 120), "120 gold"},
      {CGTextFormatter::Format("%i|%5d|%-5d|%05d|%+d", -3, 42, 42, 42, 42), "-3|   42|42   |00042|+42"},
      {CGTextFormatter::Format("%u %x %X %#x", 7u, 255, 255, 255), "7 ff FF 0xff"},
      {CGTextFormatter::Format("%f %.2f %8.3f %.0f", 1.5, 2.345f, -1.0, 2.5), "1.500000 2.35   -1.000 2"},
      {CGTextFormatter::Format("%s and %s", "cards", name), "cards and Ayla"},
      {CGTextFormatter::Format("[%6s][%-6s][%.2s]", "ab", "ab", "abcdef"), "[    ab][ab    ][ab]"},
      {CGTextFormatter::Format("%c%c", 'o', 107), "ok"},
      {CGTextFormatter::Format("100%% of %d%%", 5), "100% of 5%"},
      {CGTextFormatter::Format("%ld %lld %hd %lu %zu", 1L, 2LL, short{3}, 4UL, size_t{5}), "1 2 3 4 5"},
      {CGTextFormatter::Format("%lld", LLONG_MIN), "-9223372036854775808"},
      {CGTextFormatter::Format("%d", ULLONG_MAX), "18446744073709551615"},
      {CGTextFormatter::Format("%d %d", true, Colour::E_RED), "1 3"},
      {CGTextFormatter::Format(std::string("%s!"), std::string("hi")), "hi!"},
      {CGTextFormatter::Format("%s", static_cast<const char*>(nullptr)), "(null)"},
      {CGTextFormatter::Format("a%cb", '\0'), "ab"},
      {CGTextFormatter::Format(static_cast<const char*>(nullptr), 1), ""},
      {CGTextFormatter::Format("%d", 1, 2, "extra"), "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(CGTextFormatter, NegativeUnsignedWrapsAtTheArgumentsWidth) {
  EXPECT_EQ(CGTextFormatter::Format("%u", -1), "4294967295");
  // The short wraps at 16 bits. C's printf would see it promoted to int and print ffffffff.
  EXPECT_EQ(CGTextFormatter::Format("%x", short{-1}), "ffff");
  EXPECT_EQ(CGTextFormatter::Format("%x", -1LL), "ffffffffffffffff");
}

struct FaultCase {
  std::string got;
  std::string expected;
  const char* logged;
};

// One capture collects the lines of all the calls, and the loop at the end looks for each expected
// line, so the order of the lines is not checked.
TEST(CGTextFormatter, FaultsAreLoggedAndNeverExpandFromGarbage) {
  testsupport::LogCapture log;
  std::vector<FaultCase> cases;
  auto add = [&](std::string got, std::string expected, const char* logged) {
    cases.push_back({std::move(got), std::move(expected), logged});
  };
  add(CGTextFormatter::Format("%d and %s"), "%d and %s", "no argument for placeholder 1");
  // Placeholders are numbered from 1. Those before the fault still expand.
  add(CGTextFormatter::Format("%d and %s", 5), "5 and %s", "no argument for placeholder 2");
  add(CGTextFormatter::Format("%s", 42), "%s", "placeholder 1 (%s) does not match its integer argument");
  add(CGTextFormatter::Format("%d gold", "many"), "%d gold", "(%d) does not match its string argument");
  add(CGTextFormatter::Format("%f", "x"), "%f", "(%f) does not match its string argument");
  add(CGTextFormatter::Format("%c", 2.5), "%c", "(%c) does not match its floating argument");
  // A floating value that fits is cut toward zero and still logged. 1e300 below fits no integer
  // type, so its placeholder stays.
  add(CGTextFormatter::Format("%d", 12.9f), "12", "(%d) does not match its floating argument");
  add(CGTextFormatter::Format("%u", 3.0), "3", "(%u) does not match its floating argument");
  add(CGTextFormatter::Format("%d", 1e300), "%d", "(%d) does not match its floating argument");
  add(CGTextFormatter::Format("%.1f", 7), "7.0", "(%f) does not match its integer argument");
  // An unknown placeholder uses up no argument: the 1 goes to the %d behind it.
  add(CGTextFormatter::Format("%n%d", 1), "%n1", "unknown placeholder \"%n\"");
  add(CGTextFormatter::Format("%p", 1), "%p", "unknown placeholder \"%p\"");
  // Parsing stops at the star, so the message names only "%*"; the d behind it is plain text and
  // both arguments go unused.
  add(CGTextFormatter::Format("%*d", 5, 1), "%*d", "unknown placeholder \"%*\"");
  add(CGTextFormatter::Format("50%", 1), "50%", "unknown placeholder \"%\"");
  add(CGTextFormatter::Format("%-", 1), "%-", "unknown placeholder \"%-\"");
  for (const FaultCase& c : cases) {
    EXPECT_EQ(c.got, c.expected) << c.logged;
    EXPECT_TRUE(log.contains(c.logged)) << c.logged;
  }
}

TEST(CGTextFormatter, WidthAndPrecisionAreBounded) {
  EXPECT_EQ(CGTextFormatter::Format("%999999999d", 1).size(), static_cast<size_t>(CGTextFormatter::kMaxWidth));
  std::string huge = CGTextFormatter::Format("%.99999f", 1e308);
  // 1e308 has 309 digits before the point, which are not cut. The point adds one, and the
  // precision is capped at kMaxWidth decimals.
  EXPECT_EQ(huge.size(), 309u + 1u + CGTextFormatter::kMaxWidth);
  EXPECT_EQ(CGTextFormatter::Format("%99999s", "x").size(), static_cast<size_t>(CGTextFormatter::kMaxWidth));
}

TEST(CGTextFormatter, FormatToCutsToTheBufferOnACharacterBoundary) {
  char buffer[8];
  // The result is the full length, 11, although only 7 characters and the terminator fit; a result
  // of at least the buffer size therefore tells of a cut.
  EXPECT_EQ(CGTextFormatter::FormatTo(buffer, sizeof buffer, "%s=%d", "level", 12345), 11u);
  EXPECT_STREQ(buffer, "level=1");
  // "ab" then three-byte characters: the third does not fit whole in 7 bytes.
  EXPECT_EQ(CGTextFormatter::FormatTo(buffer, sizeof buffer, "ab%s", "\xE4\xB8\x80\xE4\xB8\x80"), 8u);
  EXPECT_STREQ(buffer, "ab\xE4\xB8\x80");
  char one[1] = {'x'};
  CGTextFormatter::FormatTo(one, sizeof one, "%d", 5);
  EXPECT_EQ(one[0], '\0');
  // A null buffer of size 0 only measures.
  EXPECT_EQ(CGTextFormatter::FormatTo(nullptr, 0, "%d", 12), 2u);
}

}  // namespace
