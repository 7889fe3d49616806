/*
 * Checks how the client configuration is loaded and how the version numbers are derived from it.
 * Load is run on the packaged file and on small files written for each failure, with the log text
 * compared as well as the result. The local version is worked out from two sources, the client
 * configuration and the shared user configuration.
 */
#include "core/config/CGClientConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/config/CGUserConfig.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

std::string writeConfig(const std::string& name, const std::string& xml) {
  std::string path = testsupport::scratchDir("CGClientConfig/" + name) + "ClientConfig.xml";
  std::ofstream(path) << xml;
  return path;
}

TEST(CGClientConfig, LoadsAddressesAndVersion) {
  CGClientConfig config;
  ASSERT_TRUE(config.Load(testsupport::resourcePath("ClientConfig.xml")));
  EXPECT_EQ(config.m_updateUrl, "http://127.0.0.1:8600/update/");
  EXPECT_EQ(config.m_gameOpenUrl, "http://127.0.0.1:8600/gameopen");
  EXPECT_EQ(config.GetMainVersion(), 1);
  EXPECT_EQ(config.GetMainVersionString(), "1");
}

TEST(CGClientConfig, LoadFailureTable) {
  struct Case {
    const char* name;
    std::string xml;
    bool ok;
    const char* logged;
  };
  // A missing update address or version makes Load fail, but a missing game-open address is only
  // logged and the result stays true. In the expected text %s stands for the path, which is known
  // only once the file is written.
  const std::vector<Case> cases = {
      {"no root", "<Other/>", false, "load %s failed!\n"},
      {"not xml", "<<<", false, "load %s failed!\n"},
      {"no update address", "<Configs><Version id='5'/></Configs>", false, "load %s failed! UpdateUrl is null\n"},
      {"no version", "<Configs><UpdateUrl str='u'/><GameOpenUrl str='g'/></Configs>", false,
       "load %s failed! version is null\n"},
      {"no game-open address", "<Configs><UpdateUrl str='u'/><Version id='3000000'/></Configs>", true,
       "load %s failed! gameOpenUrlNode is null\n"},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    std::string path = writeConfig(c.name, c.xml);
    CGClientConfig config;
    EXPECT_EQ(config.Load(path), c.ok) << c.name;
    std::string line = c.logged;
    line.replace(line.find("%s"), 2, path);
    EXPECT_TRUE(log.contains(line)) << c.name;
  }
  testsupport::LogCapture log;
  CGClientConfig config;
  EXPECT_FALSE(config.Load("/nonexistent/ClientConfig.xml"));
  EXPECT_TRUE(log.contains("Load xml /nonexistent/ClientConfig.xml failed "));
}

TEST(CGClientConfig, LocalVersionJoinsBuildAndResourceVersions) {
  CGUserConfig* user = CGUserConfig::Create();
  // GetLocalVersion reads the resource version from this shared object, so the old value is put
  // back at the end.
  int saved = user->m_resourceVersion;
  struct Case {
    int client;
    int resource;
    int local;
  };
  // The last four digits come from the resource version and the rest from the client version:
  // 3150000 with 29999 gives 3150000 + 9999 = 3159999. The client's own last digits are dropped,
  // as 1020005 shows.
  const std::vector<Case> cases = {
      {1020000, 1000037, 1020037},
      {1020005, 0, 1020000},
      {3150000, 29999, 3159999},
      {999999, 12, 990012},
  };
  for (const Case& c : cases) {
    CGClientConfig config;
    config.m_clientVersion = c.client;
    user->m_resourceVersion = c.resource;
    EXPECT_EQ(config.GetLocalVersion(), c.local) << c.client << " " << c.resource;
  }
  user->m_resourceVersion = saved;
}

}  // namespace
