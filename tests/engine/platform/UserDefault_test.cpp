/*
 * Stores settings through UserDefault and reads them back after restart(), which drops the
 * instance so that values have to come from the file. The other tests leave a half-done write or a
 * cut-off file behind and check what is loaded next.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/AtomicFileWriter.h"
#include "support/EngineTest.h"
#include "support/EngineLogCapture.h"

namespace {

using zivo::UserDefault;

class UserDefaultTest : public testsupport::EngineTest {
 protected:
  UserDefault* defaults() { return UserDefault::getInstance(); }
  // As after a restart of the program.
  void restart() { UserDefault::reset(); }
};

TEST_F(UserDefaultTest, ValuesOfEveryTypeSurviveARestart) {
  defaults()->setBoolForKey("auto", true);
  defaults()->setIntegerForKey("speed_new", 2);
  defaults()->setIntegerForKey("DialogProcess", -7);
  defaults()->setFloatForKey("volume", 0.25f);
  // Needs more digits than a float holds and is exact in binary, so a loss in the written text
  // would show.
  defaults()->setDoubleForKey("tip_time", 1700000000.125);
  defaults()->setStringForKey("odd <key> & \"quotes\"", "value with <markup> & 'quotes'");
  restart();
  EXPECT_TRUE(defaults()->getBoolForKey("auto"));
  EXPECT_EQ(defaults()->getIntegerForKey("speed_new", 1), 2);
  EXPECT_EQ(defaults()->getIntegerForKey("DialogProcess"), -7);
  EXPECT_FLOAT_EQ(defaults()->getFloatForKey("volume"), 0.25f);
  EXPECT_DOUBLE_EQ(defaults()->getDoubleForKey("tip_time"), 1700000000.125);
  EXPECT_EQ(defaults()->getStringForKey("odd <key> & \"quotes\""), "value with <markup> & 'quotes'");
  EXPECT_EQ(defaults()->getIntegerForKey("missing", 1), 1);
  // auto holds a bool, so an integer read gives the passed default.
  EXPECT_EQ(defaults()->getIntegerForKey("auto", 5), 5);
}

TEST_F(UserDefaultTest, AWriteInterruptedBeforeTheRenameKeepsThePreviousSettings) {
  defaults()->setBoolForKey("auto", true);
  // Affects the next write alone: the first value is already in the file, and the write after the
  // restart succeeds although this one left a .tmp behind.
  zivo::AtomicFileWriter::interruptNextWriteBeforeRename();
  defaults()->setBoolForKey("auto", false);
  EXPECT_TRUE(std::filesystem::exists(defaults()->getFilePath() + ".tmp"));

  restart();
  EXPECT_TRUE(defaults()->getBoolForKey("auto"));
  defaults()->setIntegerForKey("speed_new", 3);
  restart();
  EXPECT_TRUE(defaults()->getBoolForKey("auto"));
  EXPECT_EQ(defaults()->getIntegerForKey("speed_new"), 3);
}

TEST_F(UserDefaultTest, AnUnreadableFileIsKeptAsideAndTheSettingsStartEmpty) {
  std::ofstream(defaults()->getFilePath()) << "<UserDefault><entry key=\"auto\" value=\"true\"";
  testsupport::EngineLogCapture log;
  // The file is loaded at the first read of a value, so it could be prepared after getInstance()
  // and before the log capture.
  EXPECT_FALSE(defaults()->getBoolForKey("auto"));
  EXPECT_TRUE(log.contains("UserDefault.xml"));
  EXPECT_TRUE(std::filesystem::exists(defaults()->getFilePath() + ".bad"));
  defaults()->setBoolForKey("auto", true);
  restart();
  EXPECT_TRUE(defaults()->getBoolForKey("auto"));
}

}  // namespace
