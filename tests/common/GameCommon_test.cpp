/*
 * Checks the game log and the file reading helper, which both go through replaceable process-wide
 * hooks. Installing a sink or reader returns the one before it, and each test has to put that back
 * or later tests would use its hook. LogCapture does so by its scope.
 */
#include "common/GameCommon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

TEST(GameLog, FormatsOneLineIntoTheInstalledSink) {
  testsupport::LogCapture log;
  GameCommon::GameLog("Load xml %s failed ", "Rewards.xml");
  GameCommon::GameLog("code %d", 6);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "Load xml Rewards.xml failed ");
  EXPECT_EQ(log.lines()[1], "code 6");
}

TEST(GameLog, CutsLongOutputToItsBuffer) {
  testsupport::LogCapture log;
  std::string longText(12000, 'x');
  GameCommon::GameLog("%s", longText.c_str());
  ASSERT_EQ(log.lines().size(), 1u);
  // The 12000 characters are cut to 9998 and still arrive as a single line.
  EXPECT_EQ(log.lines()[0].size(), 9998u);
}

TEST(GameLog, SinkCanBeReplacedAndRestored) {
  std::string seen;
  // The sink holds a reference to seen, so it must be replaced before the test returns.
  GameCommon::LogSink previous = GameCommon::SetLogSink([&](const char* line) { seen = line; });
  GameCommon::GameLog("one");
  {
    // The nested capture takes the lines over, and its end reinstates the lambda, which then
    // receives "three".
    testsupport::LogCapture nested;
    GameCommon::GameLog("two");
    EXPECT_TRUE(nested.contains("two"));
  }
  GameCommon::GameLog("three");
  EXPECT_EQ(seen, "three");
  GameCommon::SetLogSink(previous);
}

TEST(GameLog, WithTheSinkRemovedLinesGoNowhereUntilOneIsInstalledAgain) {
  testsupport::LogCapture log;
  GameCommon::LogSink capture = GameCommon::RemoveLogSink();
  GameCommon::GameLog("dropped %d", 1);
  // Reinstalling the removed sink lets the same capture go on; only the line logged in between is
  // lost.
  GameCommon::SetLogSink(capture);
  GameCommon::GameLog("kept %d", 2);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"kept 2"});
}

TEST(ReadFileData, ReadsFromDiskByDefaultAndThroughAnInstalledReader) {
  std::string dir = testsupport::scratchDir("ReadFileData");
  // The explicit length 3 keeps the zero byte in the string, so the test shows that reading
  // doesn't stop there.
  std::ofstream(dir + "table.xml", std::ios::binary) << std::string("a\0b", 3);
  std::string data;
  ASSERT_TRUE(GameCommon::ReadFileData(dir + "table.xml", data));
  EXPECT_EQ(data, std::string("a\0b", 3));
  data = "kept";
  EXPECT_FALSE(GameCommon::ReadFileData(dir + "missing.xml", data));
  EXPECT_EQ(data, "kept");

  GameCommon::FileReader previous = GameCommon::SetFileReader([](const std::string& path, std::string& out) {
    out = "from hook: " + path;
    return true;
  });
  ASSERT_TRUE(GameCommon::ReadFileData("Rewards.xml", data));
  EXPECT_EQ(data, "from hook: Rewards.xml");
  GameCommon::SetFileReader(previous);
  // With the earlier reader back, the bare name is looked up on disk and not found.
  EXPECT_FALSE(GameCommon::ReadFileData("Rewards.xml", data));
}

}  // namespace
