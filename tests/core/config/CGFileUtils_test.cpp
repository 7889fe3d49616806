/*
 * Tests the game's file lookup, which puts downloaded copies ahead of the packaged ones, and the
 * data file reading built on it. The fixture lays out a packaged folder and a writable folder with
 * a download for main version 3, and each test sets the client version and installs the lookup
 * itself. The last test reads from two threads at once.
 */
#include "core/config/CGFileUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/GameCommon.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"
#include "support/TestPaths.h"

namespace {

class CGFileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dir = testsupport::scratchDir(std::string("CGFileUtils/") +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_packaged = dir + "packaged/";
    m_writable = dir + "writable/";
    write(m_packaged + "CardBaseInfo.xml", "packaged cards");
    write(m_packaged + "Rewards.xml", "packaged rewards");
    write(m_writable + "3/CardBaseInfo.xml", "downloaded cards");
    // This file lies one level above the folder "3", within reach of a name starting with "../".
    write(m_writable + "User.Config", "settings");
    m_config = CGClientConfig::Create();
    m_savedVersion = m_config->m_clientVersion;
    m_savedPath = CGFilePath::s_writablePath;
  }
  void TearDown() override {
    // Both hooks are global. Clearing them keeps the next test from inheriting a lookup that
    // points at this test's folders.
    zivo::FileUtils::setInstance(nullptr);
    GameCommon::SetFileReader(nullptr);
    m_config->m_clientVersion = m_savedVersion;
    CGFilePath::s_writablePath = m_savedPath;
  }

  static void write(const std::string& path, const std::string& text) {
    std::vector<char> bytes(text.begin(), text.end());
    ASSERT_TRUE(CGFilePath::SaveFile(path, &bytes));
  }

  // The roots and the writable path are set on the engine's object before CreateFileUtils replaces
  // it, because the game lookup takes them over from there.
  void installGameLookup() {
    zivo::FileUtils* engine = zivo::FileUtils::getInstance();
    engine->setSearchRoots({m_packaged});
    engine->setWritablePath(m_writable);
    CGFilePath::CreateFileUtils();
  }

  std::string m_packaged;
  std::string m_writable;
  CGClientConfig* m_config = nullptr;
  int m_savedVersion = 0;
  std::string m_savedPath;
};

TEST_F(CGFileUtilsTest, DownloadedCopiesAreFoundBeforePackagedOnes) {
  m_config->m_clientVersion = 3010000;
  installGameLookup();
  zivo::FileUtils* files = zivo::FileUtils::getInstance();
  ASSERT_NE(dynamic_cast<CGFileUtils*>(files), nullptr);
  EXPECT_EQ(CGFilePath::s_writablePath, m_writable);
  EXPECT_EQ(files->fullPathForFilename("CardBaseInfo.xml"), m_writable + "3/CardBaseInfo.xml");
  EXPECT_EQ(files->fullPathForFilename("Rewards.xml"), m_packaged + "Rewards.xml");
  // A name that leaves the download folder is never looked up there.
  EXPECT_EQ(files->fullPathForFilename("../User.Config"), "");

  // The version is read at each lookup, not fixed at installation: with 0 there is no download
  // folder, and the same name now leads to the packaged file.
  m_config->m_clientVersion = 0;
  EXPECT_EQ(files->fullPathForFilename("CardBaseInfo.xml"), m_packaged + "CardBaseInfo.xml");
}

TEST_F(CGFileUtilsTest, DataFilesAreReadThroughTheGameLookup) {
  m_config->m_clientVersion = 3010000;
  installGameLookup();
  std::string data;
  ASSERT_TRUE(GameCommon::ReadFileData("CardBaseInfo.xml", data));
  EXPECT_EQ(data, "downloaded cards");
  ASSERT_TRUE(GameCommon::ReadFileData("Rewards.xml", data));
  EXPECT_EQ(data, "packaged rewards");
  // A full path is read as it stands, without going through the download folder or the roots.
  ASSERT_TRUE(GameCommon::ReadFileData(m_writable + "User.Config", data));
  EXPECT_EQ(data, "settings");
  EXPECT_FALSE(GameCommon::ReadFileData("Missing.xml", data));
  // Installing twice keeps the one game lookup and its roots.
  CGFilePath::CreateFileUtils();
  EXPECT_EQ(zivo::FileUtils::getInstance()->fullPathForFilename("Rewards.xml"), m_packaged + "Rewards.xml");
}

TEST_F(CGFileUtilsTest, LookupIsSafeFromTheLoaderThreadBesideTheMainThread) {
  m_config->m_clientVersion = 3010000;
  installGameLookup();
  // Each thread counts its mismatches in a local variable and alternates between a downloaded and
  // a packaged file, so a result mixed up between the threads shows as wrong text.
  auto lookups = [] {
    int wrong = 0;
    for (int i = 0; i < 2000; ++i) {
      std::string data;
      const char* name = i % 2 ? "CardBaseInfo.xml" : "Rewards.xml";
      if (!GameCommon::ReadFileData(name, data) || data != (i % 2 ? "downloaded cards" : "packaged rewards")) ++wrong;
    }
    return wrong;
  };
  int workerWrong = 0;
  std::thread worker([&] { workerWrong = lookups(); });
  int mainWrong = lookups();
  // workerWrong is a plain int, so it may be read only after the join.
  worker.join();
  EXPECT_EQ(mainWrong, 0);
  EXPECT_EQ(workerWrong, 0);
}

}  // namespace
