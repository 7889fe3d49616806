/*
 * Exercises saving files on the real file system, for plain paths and for downloaded resources.
 * SaveFile writes to a neighbouring .tmp file and then renames it, so the tests look at what
 * remains after a full device or an interrupted save. Resource files go into a folder named after
 * the main version, and their names are checked first so that they can't lead out of it.
 */
#include "core/config/CGFilePath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/config/CGClientConfig.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<char> bytes(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

// The writable path and the client version are shared by the whole process, so each test borrows
// them and TearDown gives them back. The scratch folder carries the test's name, which keeps the
// files of different tests apart.
class CGFilePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedPath = CGFilePath::s_writablePath;
    m_config = CGClientConfig::Create();
    m_savedVersion = m_config->m_clientVersion;
    m_dir = testsupport::scratchDir(std::string("CGFilePath/") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CGFilePath::s_writablePath = m_dir;
  }
  void TearDown() override {
    CGFilePath::s_writablePath = m_savedPath;
    m_config->m_clientVersion = m_savedVersion;
  }

  std::string m_dir;
  std::string m_savedPath;
  CGClientConfig* m_config = nullptr;
  int m_savedVersion = 0;
};

TEST_F(CGFilePathTest, SaveFileCreatesMissingFoldersAndReplacesTheFile) {
  std::string path = m_dir + "outer/inner/file.bin";
  std::vector<char> first = bytes("first");
  ASSERT_TRUE(CGFilePath::SaveFile(path, &first));
  struct stat info {};
  ASSERT_EQ(stat((m_dir + "outer").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  ASSERT_EQ(stat((m_dir + "outer/inner").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  std::vector<char> second = bytes("second, longer");
  ASSERT_TRUE(CGFilePath::SaveFile(path, &second));
  EXPECT_EQ(contentOf(path), "second, longer");
  // The rename must have used up the temporary file.
  EXPECT_FALSE(CGFilePath::CheckAccess((path + ".tmp").c_str(), F_OK));
}

TEST_F(CGFilePathTest, SaveFileRefusesNoData) {
  std::vector<char> empty;
  EXPECT_FALSE(CGFilePath::SaveFile(m_dir + "a", nullptr));
  // Empty data is refused like null, before any file is created, so a save can't leave an empty
  // file behind.
  EXPECT_FALSE(CGFilePath::SaveFile(m_dir + "a", &empty));
  EXPECT_FALSE(CGFilePath::CheckAccess((m_dir + "a").c_str(), F_OK));
}

TEST_F(CGFilePathTest, ShortWriteFailsAndLeavesTheOldFile) {
  testsupport::LogCapture log;
  std::string path = m_dir + "User.Config";
  std::vector<char> old = bytes("old settings");
  ASSERT_TRUE(CGFilePath::SaveFile(path, &old));
  // The temporary file lands on a full device, as when the disk runs out mid-write.
  ASSERT_EQ(symlink("/dev/full", (path + ".tmp").c_str()), 0);
  std::vector<char> next = bytes("new settings");
  EXPECT_FALSE(CGFilePath::SaveFile(path, &next));
  EXPECT_TRUE(log.contains("SaveFile " + path + " not full size 12"));
  EXPECT_EQ(contentOf(path), "old settings");
  std::vector<char> later = bytes("later");
  // This save works only if the link is gone by now; otherwise its data would go to the full
  // device again.
  ASSERT_TRUE(CGFilePath::SaveFile(path, &later));
  EXPECT_EQ(contentOf(path), "later");
}

TEST_F(CGFilePathTest, InterruptedSaveLeavesTheOldFileAndTheNextSaveWins) {
  std::string path = m_dir + "User.Config";
  std::vector<char> old = bytes("old settings");
  ASSERT_TRUE(CGFilePath::SaveFile(path, &old));
  // What a crash between writing and renaming leaves behind.
  std::ofstream(path + ".tmp", std::ios::binary) << "half-writ";
  EXPECT_EQ(contentOf(path), "old settings");
  std::vector<char> next = bytes("new");
  ASSERT_TRUE(CGFilePath::SaveFile(path, &next));
  EXPECT_EQ(contentOf(path), "new");
}

TEST_F(CGFilePathTest, UnwritableFolderFails) {
  testsupport::LogCapture log;
  std::vector<char> data = bytes("x");
  // /proc accepts no new folders, even for root, so this fails under any user.
  EXPECT_FALSE(CGFilePath::SaveFile("/proc/no-such-folder/file", &data));
  EXPECT_TRUE(log.contains("SaveFile /proc/no-such-folder/file failed"));
}

TEST_F(CGFilePathTest, ResourceFilesGoBelowTheMainVersionFolder) {
  // Version 0 has no main version folder: the path comes back empty and nothing is saved.
  m_config->m_clientVersion = 0;
  EXPECT_EQ(CGFilePath::GetResourceTempPath("UpdateFileList.bin"), "");
  std::vector<char> data = bytes("card table");
  EXPECT_FALSE(CGFilePath::SaveResourceFile("CardBaseInfo.xml", &data));
  // The folder is the version divided by a million, 3020000 giving 3.
  m_config->m_clientVersion = 3020000;
  EXPECT_EQ(CGFilePath::GetResourceTempPath("UpdateFileList.bin"), m_dir + "3/UpdateFileList.bin");
  ASSERT_TRUE(CGFilePath::SaveResourceFile("UI/Common/w1.png", &data));
  EXPECT_EQ(contentOf(m_dir + "3/UI/Common/w1.png"), "card table");
}

TEST_F(CGFilePathTest, ResourceNamesThatLeaveTheFolderAreRefused) {
  m_config->m_clientVersion = 3020000;
  std::vector<char> data = bytes("x");
  // The explicit length 3 keeps the character after the zero byte; a C path call would stop at
  // "a". The second name climbs out only at its second "..", so looking at the start of a name is
  // not enough.
  const std::vector<std::string> refused = {"../User.Config", "UI/../../User.Config", "..", "/etc/passwd",
                                            "UI\\w1.png", std::string("a\0b", 3), ""};
  for (const std::string& name : refused) {
    EXPECT_FALSE(CGFilePath::IsSafeResourceName(name)) << name;
    EXPECT_FALSE(CGFilePath::SaveResourceFile(name, &data)) << name;
  }
  EXPECT_FALSE(CGFilePath::CheckAccess((m_dir + "User.Config").c_str(), F_OK));
  // Two dots are refused only as a whole path part; inside a longer name they are ordinary
  // characters.
  for (const char* name : {"a..b.png", "UI/..hidden", "music/bg.mp3", "x"}) {
    EXPECT_TRUE(CGFilePath::IsSafeResourceName(name)) << name;
  }
}

TEST_F(CGFilePathTest, CreateDirectoryAnswersForNewAndExistingFolders) {
  std::string folder = m_dir + "made";
  EXPECT_TRUE(CGFilePath::CreateDirectory(folder.c_str()));
  EXPECT_TRUE(CGFilePath::CreateDirectory(folder.c_str()));
  std::vector<char> data = bytes("x");
  ASSERT_TRUE(CGFilePath::SaveFile(m_dir + "plain", &data));
  // Something already exists at this path, but it is a file, so the answer must be false.
  EXPECT_FALSE(CGFilePath::CreateDirectory((m_dir + "plain").c_str()));
}

}  // namespace
