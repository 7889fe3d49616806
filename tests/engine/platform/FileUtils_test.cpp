/*
 * Checks how FileUtils turns a resource name into a path and reads or replaces files through it.
 * The fixture fills two folders under the writable path and makes them search roots, downloaded
 * before packaged: CardBaseInfo.xml is in both and shows the priority, LevelInfo.xml is in the
 * second alone and shows the fallback. Further tests swap the shared instance, try bad names, and
 * look names up from several threads.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "support/EngineLogCapture.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

using zivo::FileUtils;

void writeText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete on return;
  // binary mode keeps the bytes as given.
  std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_downloaded = writablePath() + "3/";
    m_packaged = writablePath() + "assets/";
    writeText(m_downloaded + "CardBaseInfo.xml", "downloaded");
    writeText(m_packaged + "CardBaseInfo.xml", "packaged");
    writeText(m_packaged + "LevelInfo.xml", "packaged level");
    files()->setSearchRoots({m_downloaded, m_packaged});
  }
  FileUtils* files() { return FileUtils::getInstance(); }
  std::string m_downloaded;
  std::string m_packaged;
};

TEST_F(FileUtilsTest, FindsDownloadedFilesBeforePackagedOnes) {
  EXPECT_EQ(files()->fullPathForFilename("CardBaseInfo.xml"), m_downloaded + "CardBaseInfo.xml");
  EXPECT_EQ(files()->getStringFromFile("CardBaseInfo.xml"), "downloaded");
  EXPECT_EQ(files()->getStringFromFile("LevelInfo.xml"), "packaged level");
  // A miss gives the name back unchanged, so a non-empty result does not prove that the file
  // exists.
  EXPECT_EQ(files()->fullPathForFilename("Missing.xml"), "Missing.xml");
  EXPECT_FALSE(files()->isFileExist("Missing.xml"));
  EXPECT_TRUE(files()->isFileExist(m_packaged + "LevelInfo.xml"));
}

TEST_F(FileUtilsTest, TheGamesOwnLookupServesEveryReader) {
  class RedirectingFileUtils : public FileUtils {
   public:
    std::string fullPathForFilename(const std::string& name) const override {
      if (name == "UI/logo.png") return testsupport::fixturePath("engine/images/box24x16.png");
      return lookupInRoots(name);
    }
  };
  auto* game = new RedirectingFileUtils();
  // A new instance does not know the fixture's folders, so both settings are taken over before
  // setInstance makes it the one that files() and Sprite::create use.
  game->setSearchRoots(files()->getSearchRoots());
  game->setWritablePath(writablePath());
  FileUtils::setInstance(game);
  zivo::Sprite* logo = zivo::Sprite::create("UI/logo.png");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->getContentSize(), zivo::Size(24, 16));
  EXPECT_TRUE(FileUtils::getInstance()->isFileExist("UI/logo.png"));
  EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("CardBaseInfo.xml"), "downloaded");
}

TEST_F(FileUtilsTest, RefusesNamesThatLeaveTheResourceFoldersAndOversizedReads) {
  testsupport::EngineLogCapture log;
  // The file sits directly above both roots, so ../secret.txt leads to something real and the
  // refusal comes from the name, not from a missing file.
  writeText(writablePath() + "secret.txt", "secret");
  std::vector<char> data;
  EXPECT_EQ(files()->fullPathForFilename("../secret.txt"), "");
  EXPECT_FALSE(files()->readFile("../secret.txt", data));
  // LevelInfo.xml holds 14 bytes, over the limit of 4.
  EXPECT_FALSE(files()->readFile("LevelInfo.xml", data, 4));
  EXPECT_TRUE(data.empty());
  // A missing file is an everyday miss (a settings file not made yet): a debug line, off by default.
  EXPECT_FALSE(files()->readFile("Missing.xml", data));
  EXPECT_FALSE(log.contains("Missing.xml"));
  zivo::setDebugLog(true);
  EXPECT_FALSE(files()->readFile("Missing.xml", data));
  zivo::setDebugLog(false);
  EXPECT_TRUE(log.contains("FileUtils: cannot read Missing.xml"));
}

TEST_F(FileUtilsTest, WritesReplaceTheFileWhole) {
  std::string path = writablePath() + "User.Config";
  ASSERT_TRUE(files()->writeFile(path, std::vector<char>{'o', 'l', 'd'}));
  ASSERT_TRUE(files()->writeFile(path, std::vector<char>{'n', 'e', 'w', '!'}));
  EXPECT_EQ(files()->getStringFromFile(path), "new!");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // Missing folders are not created; the write fails.
  EXPECT_FALSE(files()->writeFile(writablePath() + "no/such/folder/file", std::vector<char>{'x'}));
}

TEST_F(FileUtilsTest, LookupsFromSeveralThreadsAgree) {
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        // Mismatches are counted in an atomic and checked after the joins. Each thread also purges
        // the cache six times, at i = 0, 50 and so on up to 250, while the others look names up.
        if (files()->fullPathForFilename("CardBaseInfo.xml") != m_downloaded + "CardBaseInfo.xml") ++wrong;
        if (files()->getStringFromFile("LevelInfo.xml") != "packaged level") ++wrong;
        if (i % 50 == 0) files()->purgeCachedEntries();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

}  // namespace
