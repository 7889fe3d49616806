/*
 * Writes small input scripts to a scratch directory, loads them and checks how their lines are
 * sorted or refused. A loaded script answers in two ways, with the events bound to a frame number
 * and with the taps that wait for a name, and the cases compare the two views with the total
 * count.
 */
#include "host/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TestPaths.h"

namespace {

std::string WriteScript(const std::string& name, const std::string& text) {
  const std::string path = testsupport::scratchDir("input-script") + name;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // caller loads the path.
  std::ofstream(path) << text;
  return path;
}

TEST(InputScript, TapWhenLinesWaitApartFromTheFramedEvents) {
  InputScript script;
  ASSERT_TRUE(script.load(WriteScript("road.txt",
                                      "# a road\n"
                                      "0 tap-when billboardOk\n"
                                      "5 tap 10 20\n"
                                      "0 tap-when startButton\n"
                                      "5 tap-node okButton\n")));
  EXPECT_EQ(script.size(), 4u);
  const std::vector<InputScript::Event> waiting = script.waitingTaps();
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0].name, "billboardOk");
  EXPECT_EQ(waiting[1].name, "startButton");
  // Two lines start with 0, yet frame 0 is empty: a tap-when line counts in size() but not in
  // eventsAt().
  EXPECT_TRUE(script.eventsAt(0).empty());
  const std::vector<InputScript::Event> atFive = script.eventsAt(5);
  ASSERT_EQ(atFive.size(), 2u);
  EXPECT_EQ(atFive[0].kind, InputScript::Event::E_TAP);
  EXPECT_EQ(atFive[1].kind, InputScript::Event::E_TAP_NODE);
}

TEST(InputScript, MalformedTapWhenLinesAreRefused) {
  for (const char* line : {"0 tap-when\n", "0 tap-when a b\n", "-1 tap-when a\n"}) {
    InputScript script;
    EXPECT_FALSE(script.load(WriteScript("bad.txt", line))) << line;
  }
}

TEST(InputScript, TheShippedRoadsRead) {
  for (const char* road : {"first-run.txt", "second-run.txt", "lineup.txt"}) {
    InputScript script;
    ASSERT_TRUE(script.load(std::string(GAME_SOURCE_DIR) + "/scripts/roads/" + road)) << road;
    EXPECT_EQ(script.waitingTaps().size(), script.size()) << road;
  }
}

}  // namespace
