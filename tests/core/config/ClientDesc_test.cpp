/*
 * Loads small XML files into the static list of bless texts and checks the result against the
 * expected order. Because the list is shared by the whole process, it is filled with a stale entry
 * before each load to prove that old texts are dropped, even when the document has no matching
 * element.
 */
#include "core/config/ClientDesc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

TEST(ClientDesc, ReadsTheBlessTextsInDocumentOrder) {
  std::string dir = testsupport::scratchDir("ClientDesc");
  struct Case {
    const char* name;
    const char* xml;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"texts", "<Configs><BlessDesc><DescText text='one'/><Other/><DescText text='two'/></BlessDesc></Configs>",
       {"one", "two"}},
      {"no bless element", "<Configs><Other/></Configs>", {}},
      {"no root", "<Something/>", {}},
  };
  for (const Case& c : cases) {
    std::string path = dir + c.name + ".xml";
    std::ofstream(path) << c.xml;
    ClientDesc::m_blessDesc = {"stale"};
    EXPECT_TRUE(ClientDesc::LoadXml(path)) << c.name;
    EXPECT_EQ(ClientDesc::m_blessDesc, c.texts) << c.name;
  }
  testsupport::LogCapture log;
  // A missing file returns false and still empties the list, unlike a wrong root, which counts as
  // a successful load of nothing.
  EXPECT_FALSE(ClientDesc::LoadXml(dir + "missing.xml"));
  EXPECT_TRUE(ClientDesc::m_blessDesc.empty());
  EXPECT_TRUE(log.contains("Load xml " + dir + "missing.xml failed "));
  ClientDesc::m_blessDesc = {"x"};
  ClientDesc::Release();
  EXPECT_TRUE(ClientDesc::m_blessDesc.empty());
}

}  // namespace
