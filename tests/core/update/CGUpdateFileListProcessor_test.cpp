/*
 * Checks how CGUpdateFileListProcessor compares a server file list with a local one, starting from
 * lists filled by hand or from bytes written by CGUpdateFileList::create. The lists meet in
 * m_server and m_local: LoadServer and LoadLocal fill them, CalcLocalMD5 rebuilds the local
 * digests through a replaceable file reader, GetDifferentFileList names what to fetch, and
 * UpdateLocalMD5 followed by SaveLocal records the result. The file reader, the client config and
 * the writable path are shared by the whole process, so a test that changes one puts the old value
 * back.
 */
#include "core/update/CGUpdateFileListProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"
#include "core/update/CGMD5.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using SFileInfo = CGUpdateFileList::SFileInfo;

// The digest is the real MD5 of the content, so two entries match exactly when they were made from
// equal text, whatever their names are.
SFileInfo entry(const std::string& name, const std::string& content) {
  SFileInfo file;
  file.m_name = name;
  CGMD5::Digest digest = CGMD5::Of(content);
  std::copy(digest.begin(), digest.end(), file.m_digest);
  return file;
}

std::vector<std::string> namesOf(const std::vector<SFileInfo>& files) {
  std::vector<std::string> names;
  for (const SFileInfo& f : files) names.push_back(f.m_name);
  return names;
}

std::vector<char> body(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

// The result follows the server's order and names a file once, even though "twice.xml" is on the
// server list twice. "gone.xml" exists only locally and is not reported, so the comparison runs
// from the server list to the local one.
TEST(CGUpdateFileListProcessor, DifferentFilesAreTheMissingAndTheChanged) {
  CGUpdateFileListProcessor processor;
  processor.m_server.m_files = {entry("same.xml", "1"), entry("changed.xml", "new"), entry("missing.xml", "m"),
                                entry("twice.xml", "first"), entry("twice.xml", "second")};
  processor.m_local.m_files = {entry("same.xml", "1"), entry("changed.xml", "old"), entry("twice.xml", "second"),
                               entry("twice.xml", "first"), entry("gone.xml", "g")};
  // The first local entry of "twice.xml" differs from the server's first entry, matches its second.
  EXPECT_EQ(namesOf(processor.GetDifferentFileList()),
            (std::vector<std::string>{"changed.xml", "missing.xml", "twice.xml"}));
}

// Here the last of two server entries with one name decides, unlike in GetDifferentFileList, where
// the first one does.
TEST(CGUpdateFileListProcessor, ChecksAndLocalUpdatesUseTheLastServerEntry) {
  CGUpdateFileListProcessor processor;
  processor.m_server.m_files = {entry("twice.xml", "first"), entry("other.xml", "o"), entry("twice.xml", "second")};
  std::vector<char> first = body("first");
  std::vector<char> second = body("second");
  EXPECT_FALSE(processor.CheckMD5WithServer("twice.xml", &first));
  EXPECT_TRUE(processor.CheckMD5WithServer("twice.xml", &second));
  EXPECT_FALSE(processor.CheckMD5WithServer("unknown.xml", &second));
  // A null body counts as a failed check, just like a name the server does not list.
  EXPECT_FALSE(processor.CheckMD5WithServer("twice.xml", nullptr));

  processor.m_local.m_files = {entry("twice.xml", "stale"), entry("twice.xml", "stale 2")};
  ASSERT_TRUE(processor.UpdateLocalMD5("twice.xml"));
  // Of the two local entries only the first takes over the server's digest; the second stays
  // "stale 2".
  EXPECT_TRUE(processor.m_local.m_files[0].SameDigest(entry("twice.xml", "second").m_digest));
  // The name "x" plays no part, because SameDigest is given nothing but the digest.
  EXPECT_TRUE(processor.m_local.m_files[1].SameDigest(entry("x", "stale 2").m_digest));
  // A file the server lists but the local list lacks is appended at the end, which takes the list
  // from two entries to three.
  ASSERT_TRUE(processor.UpdateLocalMD5("other.xml"));
  EXPECT_EQ(namesOf(processor.m_local.m_files), (std::vector<std::string>{"twice.xml", "twice.xml", "other.xml"}));
  // A name unknown to the server changes nothing: the local list still has three entries
  // afterwards.
  EXPECT_FALSE(processor.UpdateLocalMD5("unknown.xml"));
  EXPECT_EQ(processor.m_local.m_files.size(), 3u);
}

TEST(CGUpdateFileListProcessor, LocalDigestsComeFromTheFilesTheDeviceHolds) {
  std::map<std::string, std::string> device = {{"a.xml", "A"}, {"c.png", "C"}};
  // The reader is global and this lambda refers to the local map, so the previous reader has to
  // return before the map goes out of scope.
  GameCommon::FileReader previous = GameCommon::SetFileReader([&](const std::string& name, std::string& out) {
    auto it = device.find(name);
    if (it == device.end()) return false;
    out = it->second;
    return true;
  });
  CGUpdateFileListProcessor processor;
  processor.m_server.m_files = {entry("c.png", "server"), entry("b.xml", "B"), entry("a.xml", "A")};
  processor.m_local.m_files = {entry("old.xml", "x")};
  // The local list is rebuilt from the server's names: "old.xml" disappears, "b.xml" is left out
  // because the reader cannot supply it, and the order is the server's.
  EXPECT_TRUE(processor.CalcLocalMD5());
  GameCommon::SetFileReader(previous);
  EXPECT_EQ(namesOf(processor.m_local.m_files), (std::vector<std::string>{"c.png", "a.xml"}));
  EXPECT_TRUE(processor.m_local.m_files[0].SameDigest(entry("c.png", "C").m_digest));
  // "c.png" is held with content "C" but published as "server", and "b.xml" is not held at all;
  // "a.xml" matches and is not fetched.
  EXPECT_EQ(namesOf(processor.GetDifferentFileList()), (std::vector<std::string>{"c.png", "b.xml"}));
}

TEST(CGUpdateFileListProcessor, UnsafeNamesAreDroppedBeforeAnythingReadsThem) {
  testsupport::LogCapture log;
  std::vector<std::string> read;
  GameCommon::FileReader previous = GameCommon::SetFileReader([&](const std::string& name, std::string& out) {
    // Every name that reaches the reader is recorded, so a refused name that was still opened
    // would show up here.
    read.push_back(name);
    out = "A";
    return true;
  });
  CGUpdateFileList published;
  published.m_files = {entry("/etc/hostname", "A"), entry("a.xml", "A"), entry("../User.Config", "A"),
                       entry("fonts/../../x", "A"), entry("b\\c.png", "A")};
  // The list travels through its real byte form, because the names are filtered while LoadServer
  // parses them; filling m_server directly would bypass that step.
  SocketPackage out;
  published.create(&out);
  std::vector<char> downloaded(out.getBuffer(), out.getBuffer() + out.getLength());
  CGUpdateFileListProcessor processor;
  ASSERT_TRUE(processor.LoadServer(&downloaded));
  processor.CalcLocalMD5();
  GameCommon::SetFileReader(previous);
  EXPECT_EQ(read, (std::vector<std::string>{"a.xml"}));
  EXPECT_EQ(namesOf(processor.m_server.m_files), (std::vector<std::string>{"a.xml"}));
  EXPECT_TRUE(processor.GetDifferentFileList().empty());
  EXPECT_TRUE(log.contains("UpdateFileList refused the name /etc/hostname"));
  EXPECT_TRUE(log.contains("UpdateFileList refused the name ../User.Config"));
}

// An empty server list leaves the local address and servers in use; once the server list has its
// own, those replace the local ones.
TEST(CGUpdateFileListProcessor, ServerListAddressesAndServersFallBackToTheLocalList) {
  CGUpdateFileListProcessor processor;
  processor.m_local.m_updateURL = "http://local/update/";
  CGUpdateFileList::SServerInfo local;
  local.m_name = "Local";
  processor.m_local.m_servers = {local};
  std::vector<CGUpdateFileList::SServerInfo> servers;
  processor.GetURL(servers);
  ASSERT_EQ(servers.size(), 1u);
  EXPECT_EQ(servers[0].m_name, "Local");
  EXPECT_EQ(processor.GetUpdateURL(), "http://local/update/");

  CGUpdateFileList::SServerInfo remote;
  remote.m_name = "Remote";
  processor.m_server.m_servers = {remote, remote};
  processor.m_server.m_updateURL = "http://server/update/";
  processor.m_server.m_listVersion = 1020007;
  // The same vector is passed again and ends with two entries, not three, so GetURL replaces its
  // content instead of adding to it.
  processor.GetURL(servers);
  EXPECT_EQ(servers.size(), 2u);
  EXPECT_EQ(servers[0].m_name, "Remote");
  EXPECT_EQ(processor.GetUpdateURL(), "http://server/update/");
  EXPECT_EQ(processor.GetServerVersion(), 1020007);
}

TEST(CGUpdateFileListProcessor, ServerListLoadAndLocalSaveRoundTrip) {
  CGClientConfig* config = CGClientConfig::Create();
  // Both settings belong to the whole process, so their old values are kept here and written back
  // at the end.
  int savedVersion = config->m_clientVersion;
  std::string savedPath = CGFilePath::s_writablePath;
  config->m_clientVersion = 2000000;
  CGFilePath::s_writablePath = testsupport::scratchDir("CGUpdateFileListProcessor");

  testsupport::LogCapture log;
  CGUpdateFileListProcessor processor;
  std::vector<char> junk = body("junk");
  EXPECT_FALSE(processor.LoadServer(&junk));
  EXPECT_FALSE(processor.LoadServer(nullptr));
  EXPECT_TRUE(log.contains("load UpdateFileList failed!\n"));
  // Nothing has been saved under the scratch path at this point, so there is no local list to
  // load.
  EXPECT_FALSE(processor.LoadLocal());

  CGUpdateFileList published;
  published.m_listVersion = 2000009;
  published.m_updateURL = "http://127.0.0.1:8600/update/";
  published.m_files = {entry("a.xml", "A")};
  CGUpdateFileList::SServerInfo server;
  server.m_id = 4;
  server.m_name = "North";
  published.m_servers = {server};
  SocketPackage out;
  published.create(&out);
  std::vector<char> downloaded(out.getBuffer(), out.getBuffer() + out.getLength());
  ASSERT_TRUE(processor.LoadServer(&downloaded));

  // The local files differ from the published ones on purpose: the saved list must take its
  // version, address and servers from the server list, but its files from the local list.
  processor.m_local.m_files = {entry("mine.xml", "M")};
  ASSERT_TRUE(processor.SaveLocal());
  // A second processor starts with empty lists, so what it holds after LoadLocal can only come
  // from the saved file.
  CGUpdateFileListProcessor restarted;
  ASSERT_TRUE(restarted.LoadLocal());
  EXPECT_EQ(restarted.m_local.m_listVersion, 2000009);
  EXPECT_EQ(restarted.m_local.m_updateURL, "http://127.0.0.1:8600/update/");
  EXPECT_EQ(namesOf(restarted.m_local.m_files), (std::vector<std::string>{"mine.xml"}));
  ASSERT_EQ(restarted.m_local.m_servers.size(), 1u);
  EXPECT_EQ(restarted.m_local.m_servers[0].m_id, 4);

  config->m_clientVersion = savedVersion;
  CGFilePath::s_writablePath = savedPath;
}

TEST(CGUpdateFileListProcessor, BillboardPageDependsOnTheLoginType) {
  CGUpdateFileListProcessor processor;
  std::string own = processor.GetBillboardURL(10001);
  std::string common = processor.GetBillboardURL(3);
  EXPECT_NE(own.find("/games/Zazorev/board.html"), std::string::npos);
  // The length from "/games/" to the end equals the length of the page path, so nothing may follow
  // the page, such as a query.
  EXPECT_EQ(own.size() - own.find("/games/"), std::string("/games/Zazorev/board.html").size());
  EXPECT_EQ(common.substr(common.find("/games/")), "/games/Zuvi/board.html");
  // Only the page path depends on the login type; the part in front of it is the same for both.
  EXPECT_EQ(own.substr(0, own.find("/games/")), common.substr(0, common.find("/games/")));
}

}  // namespace
