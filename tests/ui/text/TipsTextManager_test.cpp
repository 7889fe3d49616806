/*
 * Checks how tips are loaded from an XML file and handed out, either as a ticker for a screen or
 * as a direct random pick. A screen number is first mapped to a tips type. The ticker starts at a
 * random tip of that type and then walks in file order, wrapping at the end, for as long as the
 * type stays the same. Each test writes its own small file, and the helper adds incomplete entries
 * to it that must never come out as tips.
 */
#include "ui/text/TipsTextManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

// The name gives each file a scratch directory of its own. The temporary stream is closed before
// the path is returned, so Load sees the complete file.
std::string writeTips(const std::string& name, const std::string& body) {
  std::string path = testsupport::scratchDir("tips-" + name) + "/tipstext.xml";
  std::ofstream(path) << body;
  return path;
}

// Puts two broken entries behind the given tips, one without a type and one without a text. A
// single tip {2, "a"} thus yields three elements, of which only the first may be used.
std::string tipsOf(std::initializer_list<std::pair<int, const char*>> tips) {
  std::string body = "<TipsRoot>";
  for (const auto& [type, text] : tips) body += "<Tips type=\"" + std::to_string(type) + "\" text=\"" + text + "\"/>";
  return body + "<Tips text=\"no type\"/><Tips type=\"2\"/></TipsRoot>";
}

TEST(TipsTextManagerTest, TickerStartsAtRandomThenFollowsTheFileOrderAcrossScreensOfOneType) {
  TipsTextManager tips;
  ASSERT_TRUE(tips.Load(writeTips("ticker", tipsOf({{2, "a"}, {2, "b"}, {2, "c"}, {2, "d"}, {2, "e"},
                                                    {6, "x"}, {6, "y"}}))));
  const std::string order = "abcde";
  for (unsigned seed = 1; seed <= 5; ++seed) {
    tips.Seed(seed);
    std::string first = tips.GetTipsTextString(4);  // screen 4 has tips type 2
    // The start depends on the seed, so the test looks up where it landed and derives the rest: a
    // start at "d" (3) must be followed by "e" (4) and then, as 5 % 5 is 0, by "a".
    size_t at = order.find(first);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(tips.GetTipsTextString(4), std::string(1, order[(at + 1) % 5]));
    EXPECT_EQ(tips.GetTipsTextString(4), std::string(1, order[(at + 2) % 5]));
    // Screens 5 and 6 share type 6: the sequence goes on.
    std::string six = tips.GetTipsTextString(6);
    // Type 6 has only two tips, so going on must give the other one, while a fresh random start
    // could repeat the first.
    std::string five = tips.GetTipsTextString(5);
    EXPECT_NE(six, five);
    EXPECT_EQ(tips.GetLastType(), 6);
  }
}

TEST(TipsTextManagerTest, TypeWithoutTipsAnswersEmptyAndKeepsThePosition) {
  TipsTextManager tips;
  ASSERT_TRUE(tips.Load(writeTips("empty-type", tipsOf({{2, "a"}, {2, "b"}}))));
  tips.GetTipsTextString(4);
  int index = tips.GetLastIndex();
  EXPECT_EQ(tips.GetTipsTextString(19), "");  // type 8: no tips
  EXPECT_EQ(tips.GetTipsTextString(99), "");  // outside 4..41: type 0, none either
  EXPECT_EQ(tips.GetLastType(), 2);
  EXPECT_EQ(tips.GetLastIndex(), index);
}

TEST(TipsTextManagerTest, DirectTipIsAlwaysOneOfThePresentTypes) {
  TipsTextManager tips;
  ASSERT_TRUE(tips.Load(writeTips("direct", tipsOf({{0, "zero"}, {2, "two"}, {6, "six"}}))));
  std::set<std::string> seen;
  // With three tips, 200 draws make it practically certain that each turns up. The exact set also
  // shows that neither broken entry was drawn.
  for (int draw = 0; draw < 200; ++draw) seen.insert(tips.GetTipsTextStringDirect(0));
  EXPECT_EQ(seen, (std::set<std::string>{"zero", "two", "six"}));
}

TEST(TipsTextManagerTest, MissingOrMalformedFileLeavesNoTipsAndLogs) {
  TipsTextManager tips;
  // A good file is loaded first, so the empty answers at the end prove that a failed load drops
  // the old tips.
  ASSERT_TRUE(tips.Load(writeTips("first", tipsOf({{2, "a"}}))));
  testsupport::LogCapture log;
  EXPECT_FALSE(tips.Load("/no/such/tipstext.xml"));
  EXPECT_TRUE(log.contains("Load xml /no/such/tipstext.xml failed"));
  EXPECT_FALSE(tips.Load(writeTips("wrong-root", "<Other><Tips type=\"2\" text=\"a\"/></Other>")));
  EXPECT_TRUE(log.contains("failed!"));
  EXPECT_EQ(tips.GetTipsTextString(4), "");
  EXPECT_EQ(tips.GetTipsTextStringDirect(0), "");
}

TEST(TipsTextManagerTest, ScreenToTipsType) {
  // The pairs 3 and 4, and 41 and 42, sit on either side of the range's ends; outside it the type
  // is 0.
  const std::pair<int, int> table[] = {{3, 0}, {4, 2}, {5, 6}, {9, 12}, {11, 13}, {21, 5}, {34, 14},
                                       {39, 4}, {41, 7}, {42, 0}, {-1, 0}, {92, 0}};
  for (const auto& [screen, type] : table) EXPECT_EQ(TipsTextManager::LayerToTipstype(screen), type) << screen;
}

}  // namespace
