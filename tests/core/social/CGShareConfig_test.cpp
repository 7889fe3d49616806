/*
 * Checks that the share settings are read from XML into a map of sections, each a map of attribute
 * names to values. Every case starts with stale entries in the map, so a load that merges instead
 * of replacing would show. The files come from memory, except in the last test, where the path
 * does not exist.
 */
#include "core/social/CGShareConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/LogCapture.h"
#include "support/MemoryFiles.h"

namespace {

using Section = std::map<std::string, std::string>;

// sina is the exact section expected and is compared only when hasSina is set.
struct ShareCase {
  const char* name;
  const char* xml;
  bool loads;
  bool hasSina;
  Section sina;
};

TEST(CGShareConfig, TheSinaElementsSettingsAreKeptUnderItsSection) {
  const ShareCase cases[] = {
      {"all three", R"(<Shares><Sina appkey="k" appsecret="s3cr3t" redirecturl="https://example.org/cb" other="x"/></Shares>)",
       true, true, {{"appkey", "k"}, {"appsecret", "s3cr3t"}, {"redirecturl", "https://example.org/cb"}}},
      {"missing attributes stay absent", R"(<Shares><Sina appkey="k"/></Shares>)", true, true, {{"appkey", "k"}}},
      {"no Sina", R"(<Shares><Weixin appid="w"/></Shares>)", true, false, {}},
      {"other root", R"(<Share><Sina appkey="k"/></Share>)", false, false, {}},
      {"not well-formed", R"(<Shares><Sina appkey="k"></Shares>)", false, false, {}},
  };
  for (const ShareCase& c : cases) {
    testsupport::MemoryFiles files;
    files.Put("share.xml", c.xml);
    testsupport::LogCapture log;
    CGShareConfig config;
    config.m_sections["Sina"]["appkey"] = "stale";
    config.m_sections["Old"]["key"] = "stale";
    EXPECT_EQ(config.LoadXml("share.xml"), c.loads) << c.name;
    EXPECT_EQ(config.m_sections.count("Old"), 0u) << c.name;
    // Checked with count, since operator[] would create the section it looks for. Refused files
    // must also have lost the stale one.
    ASSERT_EQ(config.m_sections.count("Sina") == 1, c.hasSina) << c.name;
    if (c.hasSina) {
      // Whole-map equality also proves that the unknown attribute "other" is dropped and that a
      // missing one is not stored as an empty string.
      EXPECT_EQ(config.m_sections["Sina"], c.sina) << c.name;
    }
    // The message must appear exactly when the load fails, for a wrong root as well as for
    // malformed XML.
    EXPECT_EQ(log.contains("load share.xml failed!\n"), !c.loads) << c.name;
    EXPECT_FALSE(log.contains("s3cr3t")) << "settings are never logged: " << c.name;
  }
}

TEST(CGShareConfig, AFileThatCannotBeReadIsLoggedAndLeavesNothing) {
  testsupport::LogCapture log;
  CGShareConfig config;
  config.m_sections["Sina"]["appkey"] = "stale";
  EXPECT_FALSE(config.LoadXml("/no/such/share.xml"));
  EXPECT_TRUE(log.contains("Load xml /no/such/share.xml failed "));
  EXPECT_TRUE(config.m_sections.empty());
}

}  // namespace
