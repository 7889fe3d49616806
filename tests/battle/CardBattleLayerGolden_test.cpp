/*
 * Plays the demo battle on the battle screen and compares the effects shown with the event lines
 * of a stored trace. The trace also covers events posted before the battle has started, so the
 * same replay is first run without a screen, with a temporary global sink counting them, and that
 * many lines are cut from the front of the expected list. The screen then runs in demo mode until
 * layer 38 appears, and the server's request count must not have moved.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "battle/BattleScreenTest.h"
#include "cardbattle/battle/Delegate.h"
#include "cardbattle/battle/GameEvent.h"
#include "cardbattle/battle/GameEventPost.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "support/ReadTextFile.h"

namespace {

using battletest::Model;

// Counts the events a battle posts.
struct EventCounter : cardbattle::Delegate {
  void operator()(cardbattle::GameEvent*) override { ++count; }
  int count = 0;
};

// The events the rules engine posts before the battle has started (extra cards, the first draw): the screen
// has no sink yet and shows none of them.
int EventsBeforeStart(const cardbattle::CardBattleReplayInfo& replay) {
  auto battle = cardbattle::ReplayRunner::Build(replay);
  EventCounter counter;
  // The global sink points at a local object, so it is set back to null before the counter goes
  // out of scope.
  GameCommon::pEvent = &counter;
  battle->Start();
  while (!battle->m_isStarted && !battle->ExecTurn()) {
  }
  GameCommon::pEvent = nullptr;
  return counter.count;
}

class CardBattleLayerGoldenTest : public battletest::BattleScreenTest {};

TEST_F(CardBattleLayerGoldenTest, TheDemoBattlePlaysTheEffectsOfItsTrace) {
  cardbattle::CardBattleReplayInfo demo;
  ASSERT_TRUE(demo.LoadFromXml(testsupport::resourcePath("FirstBattle.xml")));
  std::vector<std::string> expected;
  std::istringstream golden(
      testsupport::ReadTextFile(testsupport::fixturePath("cardbattle/battles/demo.trace")));
  for (std::string line; std::getline(golden, line);) {
    if (line.rfind("E ", 0) != 0) continue;
    const int code = std::stoi(line.substr(2));
    // A kept line stays whole, because the final comparison is by text; "E 600" would be dropped.
    if (code >= 0 && code <= 599) expected.push_back(line);
  }
  const int hidden = EventsBeforeStart(demo);
  // Strictly less keeps the erase in range and leaves at least one line to compare.
  ASSERT_LT(hidden, static_cast<int>(expected.size()));
  expected.erase(expected.begin(), expected.begin() + hidden);

  Model()->m_currentReplayInfo = demo;
  Model()->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_DEMO;
  const int requests = m_server->server().GameRequestCount();
  rootScene()->EnterLayer(4, 2, nullptr, false);
  ASSERT_TRUE(stepUntil([&] { return Screen()->GetBattle() != nullptr; }));
  EXPECT_EQ(Model()->m_battleSpeed, 2) << "a demo plays at speed 2";
  ASSERT_TRUE(stepUntil([&] { return rootScene()->GetCurrentLayer() == 38; }, 600))
      << "then the starter card";
  EXPECT_EQ(effects, expected);
  EXPECT_EQ(Model()->m_battleSpeed, 1);
  EXPECT_EQ(Model()->m_currentBattleMode, CGPlayerClientInfoManager::ECBM_NORMAL);
  EXPECT_EQ(m_server->server().GameRequestCount(), requests);
}

}  // namespace
