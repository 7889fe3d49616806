#include "cardbattle/replay/ReplayRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cardbattle/CardBattleServices.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/replay/BattleTrace.h"
#include "support/BattleTables.h"
#include "support/ReadTextFile.h"
#include "support/TestPaths.h"
#include "support/WireTestBytes.h"

using namespace cardbattle;

namespace {

// The trace of a whole battle followed by its outcome, as the replay tool prints them.
std::string TraceOf(const CardBattleReplayInfo& replay) {
  std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
  std::string text;
  ReplayRunner::Outcome outcome;
  {
    BattleTrace trace(*battle, [&text](const std::string& line) { text += line + "\n"; });
    outcome = ReplayRunner::Run(*battle);
  }
  EXPECT_TRUE(outcome.finished);
  text += "result " + std::to_string(outcome.result) + "\n";
  text += "turns " + std::to_string(outcome.turns) + "\n";
  text += "wall1 " + std::to_string(outcome.wall1) + "/" + std::to_string(outcome.maxWall1) + "\n";
  text += "wall2 " + std::to_string(outcome.wall2) + "/" + std::to_string(outcome.maxWall2) + "\n";
  return text;
}

class GoldenBattle : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { testsupport::LoadBattleTables(); }
};

TEST_P(GoldenBattle, TraceMatchesAndReplaysTheSame) {
  const std::string name = GetParam();
  CardBattleReplayInfo replay;
  ASSERT_TRUE(replay.LoadFromXml(testsupport::fixturePath("cardbattle/battles/" + name + ".xml")));
  std::string actual = TraceOf(replay);
  std::string expected = testsupport::ReadTextFile(testsupport::fixturePath("cardbattle/battles/" + name + ".trace"));
  if (actual != expected) {
    std::string out = testsupport::scratchDir("golden_" + name) + name + ".trace";
    std::ofstream(out) << actual;
    ADD_FAILURE() << "trace differs from the golden file; this run's trace is in " << out;
  }

  // The same inputs through the wire form, and a second run, give the same trace.
  std::string bytes = testsupport::WireBytesOf(replay);
  CardBattleReplayInfo fromWire;
  ASSERT_EQ(fromWire.parse(testsupport::WireReaderOf(bytes).get()), 1);
  EXPECT_EQ(TraceOf(fromWire), actual);
  EXPECT_EQ(TraceOf(replay), actual);

  // A replay saved from the battle inputs reads back to the same battle.
  std::string folder = testsupport::scratchDir("golden_save_" + name);
  CardBattleServices::SetWritablePath(folder);
  ASSERT_TRUE(replay.Save("again.xml"));
  CardBattleServices::SetWritablePath("");
  CardBattleReplayInfo again;
  ASSERT_TRUE(again.LoadFromXml(folder + "again.xml"));
  EXPECT_EQ(TraceOf(again), actual);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenBattle, ::testing::Values("wall_down", "turn_limit", "extra_cards"));

TEST(ReplayRunnerTest, StartsFromTheFirstByteAndStopsAtTheStepLimit) {
  testsupport::LoadBattleTables();
  CardBattleReplayInfo replay;
  ASSERT_TRUE(replay.LoadFromXml(testsupport::fixturePath("cardbattle/battles/turn_limit.xml")));
  replay.m_randInfo.m_values = {10, 20};
  replay.m_randInfo.m_position = 1;
  std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
  EXPECT_EQ(battle->m_player1->m_hp, 1000000);
  EXPECT_TRUE(battle->m_player1->m_strategyCommandMode) << "side 1 uses its strategy on the recorded turns";
  ReplayRunner::Outcome outcome = ReplayRunner::Run(*battle, 10);
  EXPECT_FALSE(outcome.finished);
  EXPECT_EQ(outcome.steps, 10);
  EXPECT_EQ(battle->m_randInfo.m_position, 0) << "the start puts the table back to its first byte";
}

}  // namespace
