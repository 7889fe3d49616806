/*
 * Checks the binary form of CGUpdateFileList by building lists byte by byte, loading them and
 * comparing fields, or bytes after a save. listBytes writes the layout on its own instead of
 * calling create, so a mistake made equally in reading and writing still shows. The id block at
 * the end may be absent or wrong without harm, while damage before it makes the whole load fail.
 */
#include "core/update/CGUpdateFileList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SocketPackage.h"
#include "core/config/CGFilePath.h"
#include "support/TestPaths.h"

namespace {

// One server record in the order its fields are written. The id is not part of it, because ids
// follow in a block of their own after the last server.
struct ServerSpec {
  const char* name;
  const char* address;
  int status;
  const char* code;
};

// The bytes of a list; `idCount` < 0 leaves the id block out.
std::string listBytes(const std::vector<std::string>& files, const std::vector<ServerSpec>& servers, int idCount,
                      const std::vector<int>& ids = {}) {
  // The version takes 4 bytes, the address a 2-byte length and 29 characters, so the file count
  // starts at offset 35. The damaged lists below rely on that offset.
  SocketPackage out;
  out.writeInt(1020005);
  out.writeString(std::string("http://127.0.0.1:8600/update/"));
  out.writeShort(static_cast<short>(files.size()));
  for (const std::string& name : files) {
    out.writeString(name);
    // The 16 digest bytes all hold the length of the name, so a test can predict them:
    // "UI/Common/w1.png" has 16 characters and gives bytes of value 16.
    std::string digest(16, static_cast<char>(name.size()));
    out.write(digest.data(), 16);
  }
  out.writeShort(static_cast<short>(servers.size()));
  for (const ServerSpec& s : servers) {
    out.writeString(s.name);
    out.writeString(s.address);
    out.writeInt(s.status);
    out.writeString(s.code);
  }
  // The count is written as given and not taken from `ids`, which makes it possible to announce
  // three ids and supply two.
  if (idCount >= 0) out.writeShort(static_cast<short>(idCount));
  for (int id : ids) out.writeInt(id);
  return std::string(out.getBuffer(), out.getLength());
}

const std::vector<ServerSpec> kThreeServers = {
    {"North", "http://127.0.0.1:8600/game", 1, "n"}, {"South", "http://10.0.0.2/game", 2, "s"}, {"East", "e", 0, ""}};

std::vector<int> idsOf(const CGUpdateFileList& list) {
  std::vector<int> ids;
  for (const auto& s : list.m_servers) ids.push_back(s.m_id);
  return ids;
}

TEST(CGUpdateFileList, LoadsEveryField) {
  std::string bytes = listBytes({"CardBaseInfo.xml", "UI/Common/w1.png"}, kThreeServers, 3, {7, 9, 12});
  CGUpdateFileList list;
  ASSERT_TRUE(list.Load(bytes.data(), static_cast<int>(bytes.size())));
  EXPECT_EQ(list.m_listVersion, 1020005);
  EXPECT_EQ(list.m_updateURL, "http://127.0.0.1:8600/update/");
  ASSERT_EQ(list.m_files.size(), 2u);
  EXPECT_EQ(list.m_files[1].m_name, "UI/Common/w1.png");
  EXPECT_EQ(list.m_files[1].m_digest[15], 16);
  ASSERT_EQ(list.m_servers.size(), 3u);
  EXPECT_EQ(list.m_servers[1].m_name, "South");
  EXPECT_EQ(list.m_servers[1].m_address, "http://10.0.0.2/game");
  EXPECT_EQ(list.m_servers[1].m_status, 2);
  EXPECT_EQ(list.m_servers[1].m_code, "s");
  EXPECT_EQ(idsOf(list), (std::vector<int>{7, 9, 12}));
}

// A bad id block does not fail the load. Ids are taken only when their count equals the server
// count and all of them are there; otherwise the servers are numbered 1, 2, 3, and no partly read
// ids such as 7 and 9 remain.
TEST(CGUpdateFileList, IdBlockThatIsMissingOrInconsistentNumbersFromOne) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> ids;
  };
  const std::vector<Case> cases = {
      {"no id block", listBytes({}, kThreeServers, -1), {1, 2, 3}},
      {"id count 2 for 3 servers", listBytes({}, kThreeServers, 2, {7, 9}), {1, 2, 3}},
      {"ids cut short", listBytes({}, kThreeServers, 3, {7, 9}), {1, 2, 3}},
      {"consistent", listBytes({}, kThreeServers, 3, {5, 6, 4}), {5, 6, 4}},
  };
  for (const Case& c : cases) {
    CGUpdateFileList list;
    EXPECT_TRUE(list.Load(c.bytes.data(), static_cast<int>(c.bytes.size()))) << c.name;
    EXPECT_EQ(idsOf(list), c.ids) << c.name;
  }
}

TEST(CGUpdateFileList, TruncatedOrBadListsFailAsAWhole) {
  std::string good = listBytes({"a.xml", "b.xml"}, kThreeServers, 3, {1, 2, 3});
  // The id block is 2 bytes of count and 3 * 4 bytes of ids. Cutting exactly here would still
  // load, as a list without ids, so the last cut below goes one byte further into the server data.
  size_t serversEnd = good.size() - 2 - 12;
  // The two count bytes at offset 35 are replaced, low byte first: FE FF reads as -2, and FF 7F in
  // the next list as 32767. The explicit length 2 keeps the strings independent of any terminator.
  std::string negativeFiles = good.substr(0, 4 + 2 + 29) + std::string("\xFE\xFF", 2) + good.substr(4 + 2 + 29 + 2);
  std::string oversizedFiles = good.substr(0, 4 + 2 + 29) + std::string("\xFF\x7F", 2) + good.substr(4 + 2 + 29 + 2);
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases = {{"negative file count", negativeFiles}, {"file count past the bytes", oversizedFiles}};
  // The cuts fall before the first byte, inside the version, inside the address, between the two
  // bytes of the file count (36), inside the first file's digest (50) and inside the last server's
  // data.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{10}, size_t{4 + 2 + 29 + 1}, size_t{50}, serversEnd - 1}) {
    cases.push_back({"cut", good.substr(0, cut)});
  }
  for (const Case& c : cases) {
    CGUpdateFileList list;
    EXPECT_FALSE(list.Load(c.bytes.data(), static_cast<int>(c.bytes.size()))) << c.name << " " << c.bytes.size();
  }
  CGUpdateFileList list;
  EXPECT_FALSE(list.Load(nullptr, 10));
  EXPECT_FALSE(list.Load(good.data(), 0));
  EXPECT_FALSE(list.Load(std::string("/nonexistent/UpdateFileList.bin")));
}

// A second Load must replace what the first one left, so the shorter list has one file and no
// servers instead of adding to the earlier two and three.
TEST(CGUpdateFileList, ReloadEmptiesTheLists) {
  std::string two = listBytes({"a.xml", "b.xml"}, kThreeServers, 3, {1, 2, 3});
  std::string one = listBytes({"c.xml"}, {}, 0);
  CGUpdateFileList list;
  ASSERT_TRUE(list.Load(two.data(), static_cast<int>(two.size())));
  ASSERT_TRUE(list.Load(one.data(), static_cast<int>(one.size())));
  ASSERT_EQ(list.m_files.size(), 1u);
  EXPECT_EQ(list.m_files[0].m_name, "c.xml");
  EXPECT_TRUE(list.m_servers.empty());
}

TEST(CGUpdateFileList, SaveWritesTheSameBytesBack) {
  std::string bytes = listBytes({"CardBaseInfo.xml", "UI/Common/w1.png"}, kThreeServers, 3, {7, 9, 12});
  CGUpdateFileList list;
  ASSERT_TRUE(list.Load(bytes.data(), static_cast<int>(bytes.size())));
  std::string path = testsupport::scratchDir("CGUpdateFileList") + "3/UpdateFileList.bin";
  ASSERT_TRUE(list.Save(path));
  CGUpdateFileList again;
  ASSERT_TRUE(again.Load(path));
  // The list read back from disk is written once more and compared with the hand-built bytes, so
  // Load, Save and create all have to agree with the layout.
  SocketPackage out;
  again.create(&out);
  EXPECT_EQ(std::string(out.getBuffer(), out.getLength()), bytes);
}

}  // namespace
