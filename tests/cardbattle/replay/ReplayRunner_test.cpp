/*
 * Runs recorded battles from start to end and compares what happens with stored traces. A replay
 * is loaded from XML, ReplayRunner builds a battle from it, a trace object collects lines while
 * the battle runs, and the outcome and final card states are added. The tables must be loaded
 * before a battle is built, since cards, skills and strategies come from them. Further tests check
 * the readable trace, which skill and strategy classes the fixtures reach, and the step limit.
 */
#include "cardbattle/replay/ReplayRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "cardbattle/CardBattleServices.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/replay/BattleTrace.h"
#include "cardbattle/replay/ReadableBattleTrace.h"
#include "cardbattle/skill/PassiveSkill.h"
#include "cardbattle/skill/SkillPrototypeTable.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "support/BattleTables.h"
#include "support/ReadTextFile.h"
#include "support/SkillBench.h"
#include "support/TestPaths.h"
#include "support/WireTestBytes.h"

using namespace cardbattle;

namespace {

// The trace of a whole battle (events, table reads, skill runs), its outcome and every card at the end.
std::string TraceOf(const CardBattleReplayInfo& replay) {
  std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
  std::string text;
  ReplayRunner::Outcome outcome;
  {
    // The trace gets the battle and the text by reference, so it is confined to a block that ends
    // before either of them goes away. The summary lines are added after it has closed.
    BattleTrace trace(*battle, [&text](const std::string& line) { text += line + "\n"; });
    outcome = ReplayRunner::Run(*battle);
  }
  // A fatal assertion returns without a value and so cannot be used in a function that returns a
  // string; the expectation records the failure and the text is still returned.
  EXPECT_TRUE(outcome.finished);
  text += "result " + std::to_string(outcome.result) + "\n";
  text += "turns " + std::to_string(outcome.turns) + "\n";
  text += "wall1 " + std::to_string(outcome.wall1) + "/" + std::to_string(outcome.maxWall1) + "\n";
  text += "wall2 " + std::to_string(outcome.wall2) + "/" + std::to_string(outcome.maxWall2) + "\n";
  // Cards are listed side 1 first, in the order of m_allCards, so the text depends on that order
  // as well as on the card states.
  for (CardBattlePlayer* side : {battle->m_player1, battle->m_player2}) {
    for (const Card* card : side->m_allCards) {
      text += "C " + BattleTrace::CardName(card) + " " + testsupport::SkillBench::State(card) + "\n";
    }
  }
  return text;
}

// A fixture battle with the tables it runs on: the small test tables or the sample resource pack. The replay is
// tests/fixtures/cardbattle/battles/<name>.xml unless `resource` names a replay of the pack; the golden trace is
// <name>.trace beside the fixtures.
struct GoldenFixture {
  const char* name;
  bool sampleTables;
  const char* resource = nullptr;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter by name instead of as raw bytes.
void PrintTo(const GoldenFixture& fixture, std::ostream* out) { *out << fixture.name; }

class GoldenBattle : public ::testing::TestWithParam<GoldenFixture> {
 protected:
  void SetUp() override {
    // The tables are global, so each fixture loads its own set and doesn't inherit that of the one
    // before.
    if (GetParam().sampleTables) {
      testsupport::LoadSampleTables();
    } else {
      testsupport::LoadBattleTables();
    }
  }
};

TEST_P(GoldenBattle, TraceMatchesAndReplaysTheSame) {
  const std::string name = GetParam().name;
  CardBattleReplayInfo replay;
  ASSERT_TRUE(replay.LoadFromXml(GetParam().resource
                                     ? testsupport::resourcePath(GetParam().resource)
                                     : testsupport::fixturePath("cardbattle/battles/" + name + ".xml")));
  std::string actual = TraceOf(replay);
  std::string expected = testsupport::ReadTextFile(testsupport::fixturePath("cardbattle/battles/" + name + ".trace"));
  // A plain comparison keeps two long traces out of the test log. The new trace goes to a scratch
  // folder, where it can be compared with the stored one.
  if (actual != expected) {
    std::string out = testsupport::scratchDir("golden_" + name) + name + ".trace";
    std::ofstream(out) << actual;
    ADD_FAILURE() << "trace differs from the golden file; this run's trace is in " << out;
  }

  // The same inputs through the wire form, and a second run, give the same trace.
  std::string bytes = testsupport::WireBytesOf(replay);
  // Nothing but the wire bytes feeds this battle, so an input lost in writing or parsing shows up
  // as a different trace.
  CardBattleReplayInfo fromWire;
  ASSERT_EQ(fromWire.parse(testsupport::WireReaderOf(bytes).get()), 1);
  EXPECT_EQ(TraceOf(fromWire), actual);
  // Running the same replay object a second time shows that building and running a battle leaves
  // its inputs unchanged.
  EXPECT_EQ(TraceOf(replay), actual);

  // A replay saved from the battle inputs reads back to the same battle.
  std::string folder = testsupport::scratchDir("golden_save_" + name);
  // Save takes a name relative to the writable path, whereas LoadFromXml below is given the full
  // path. The setting is global and is put back right after saving.
  CardBattleServices::SetWritablePath(folder);
  ASSERT_TRUE(replay.Save("again.xml"));
  CardBattleServices::SetWritablePath("");
  CardBattleReplayInfo again;
  ASSERT_TRUE(again.LoadFromXml(folder + "again.xml"));
  EXPECT_EQ(TraceOf(again), actual);
}

// The readable trace has a line for each line of the compact one, in the same order, and says what changed.
TEST_P(GoldenBattle, ReadableTraceHasALineForEachEventReadAndSkillRun) {
  CardBattleReplayInfo replay;
  ASSERT_TRUE(replay.LoadFromXml(GetParam().resource ? testsupport::resourcePath(GetParam().resource)
                                                     : testsupport::fixturePath(std::string("cardbattle/battles/") +
                                                                                GetParam().name + ".xml")));
  // Running a battle changes it, so each kind of trace gets its own battle built from the same
  // replay; equal inputs make the two lists line up.
  std::vector<std::string> raw, readable;
  {
    std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
    BattleTrace trace(*battle, [&raw](const std::string& line) { raw.push_back(line); });
    ReplayRunner::Run(*battle);
  }
  {
    std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
    ReadableBattleTrace trace(*battle, [&readable](const std::string& line) { readable.push_back(line); });
    ReplayRunner::Run(*battle);
  }
  // Equal lengths are required before the loop, because one index is used for both lists.
  ASSERT_EQ(readable.size(), raw.size());
  bool anyChange = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    // The first two characters are the line's kind and a space, such as "E " for an event, so this
    // checks that both traces report the same kind of step.
    ASSERT_EQ(readable[i].substr(0, 2), raw[i].substr(0, 2)) << i << ": " << readable[i];
    if (raw[i][0] == 'E') {
      // "E <code>" starts both; the readable one names the code.
      std::string code = raw[i].substr(0, raw[i].find(' ', 2));
      // The search for the space starts at index 2, past the one after the E, so "E 0 ..." gives
      // the code "E 0". Adding a space to the comparison keeps code 1 from matching code 10.
      EXPECT_EQ(readable[i].compare(0, code.size() + 1, code + " "), 0) << readable[i];
      EXPECT_NE(readable[i].find(':'), std::string::npos) << readable[i];
    }
    // The bar introduces the list of changes. Many steps change nothing, so it is enough for one
    // line of the battle to have it.
    anyChange = anyChange || readable[i].find(" | ") != std::string::npos;
  }
  EXPECT_TRUE(anyChange);
}

TEST(ReadableBattleTraceTest, NamesCardsByNameSideIndexAndPlace) {
  testsupport::LoadSampleTables();
  CardBattleReplayInfo replay;
  ASSERT_TRUE(replay.LoadFromXml(testsupport::resourcePath("FirstBattle.xml")));
  std::vector<std::string> lines;
  // The battle is declared outside the block because its cards are still described after the trace
  // has ended.
  std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
  {
    ReadableBattleTrace trace(*battle, [&lines](const std::string& line) { lines.push_back(line); });
    ReplayRunner::Run(*battle);
  }
  // The first wall hit: the attacker on the field, the wall's HP before and after.
  auto hit = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("E 0 ", 0) == 0; });
  // The iterator is dereferenced next, which would be undefined at the end of the list.
  ASSERT_NE(hit, lines.end());
  // In "2.0" the side comes first and then the card's index. The bracket holds the difference
  // between the two HP values: 1104 - 1200 = -96.
  EXPECT_EQ(*hit, "E 0 wall hit: Raider 2.0 field 0 | wall 1 hp 1200->1104 (-96)");
  EXPECT_EQ(ReadableBattleTrace::Describe(battle->m_player1->m_allCards.front()),
            std::string(battle->m_player1->m_allCards.front()->m_name) + " 1.0 field 0");
  EXPECT_EQ(ReadableBattleTrace::Describe(nullptr), "-");
}

// The flag selects the tables: false for the small test set, true for the sample pack. The demo
// entry takes its replay from the pack but is still compared with demo.trace among the fixtures.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, GoldenBattle,
    ::testing::Values(GoldenFixture{"wall_down", false}, GoldenFixture{"turn_limit", false},
                      GoldenFixture{"extra_cards", false}, GoldenFixture{"skills_1", true},
                      GoldenFixture{"skills_2", true}, GoldenFixture{"skills_3", true}, GoldenFixture{"skills_4", true},
                      GoldenFixture{"skills_5", true}, GoldenFixture{"skills_6", true}, GoldenFixture{"skills_7", true},
                      GoldenFixture{"sample_short", true}, GoldenFixture{"sample_turn_limit", true},
                      GoldenFixture{"sample_passives", true}, GoldenFixture{"demo", true, "FirstBattle.xml"}));

// Between them the skills battles run every skill class (the three that only set card flags stand on the field)
// and fire every strategy class.
TEST(GoldenBattleCoverage, TheSkillsBattlesUseEveryClass) {
  testsupport::LoadSampleTables();
  std::set<int> ran;
  std::set<int> onField;
  std::set<int> strategies;
  for (int i = 1; i <= 7; ++i) {
    CardBattleReplayInfo replay;
    ASSERT_TRUE(
        replay.LoadFromXml(testsupport::fixturePath("cardbattle/battles/skills_" + std::to_string(i) + ".xml")));
    std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
    // The listener collects classes across all seven battles, so the set is declared outside the
    // loop and captured by reference.
    battle->SetSkillRunListener([&ran](const PrototypeSkill& skill) { ran.insert(skill.ClassInfo()->prototype); });
    // Side 1 removes turns from its list as it fires, so the length has to be noted before the
    // run; a shorter list afterwards means that the strategy was used.
    size_t listed = battle->m_player1->m_strategyTurns.size();
    ReplayRunner::Outcome outcome = ReplayRunner::Run(*battle);
    ASSERT_TRUE(outcome.finished);
    // Side 1 fires on the replay's turns and takes each off its list; side 2 lists the turns it fired on.
    if (battle->m_player1->m_strategyTurns.size() < listed) {
      strategies.insert(battle->m_player1->m_strategy->m_info->m_prototype);
    }
    if (!battle->m_player2->m_strategyTurns.empty()) {
      strategies.insert(battle->m_player2->m_strategy->m_info->m_prototype);
    }
    for (CardBattlePlayer* side : {battle->m_player1, battle->m_player2}) {
      for (const Card* card : side->m_allCards) {
        // A card still in the deck never brought its skills into play, so they don't count as
        // reached.
        if (card->m_state == Card::E_IN_DECK) continue;
        for (const PrototypeSkill* skill : card->m_skills) onField.insert(skill->ClassInfo()->prototype);
      }
    }
  }
  for (const SkillPrototypeInfo* row = SkillPrototypeTable::begin(); row != SkillPrototypeTable::end(); ++row) {
    // Passive skills without a trigger are never run and so never reach the listener; being on the
    // field is the evidence for them. Active and triggered skills must have run.
    if (row->trigger == PassiveSkill::E_TRIGGER_NONE && row->base != SkillPrototypeInfo::E_ACTIVE) {
      EXPECT_TRUE(onField.count(row->prototype)) << "prototype " << row->prototype << " never reached the field";
    } else {
      EXPECT_TRUE(ran.count(row->prototype)) << "prototype " << row->prototype << " never ran";
    }
  }
  // The whole set is compared, so a strategy class that fires without being listed here fails the
  // test just like a missing one.
  EXPECT_EQ(strategies, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}));
}

TEST(ReplayRunnerTest, StartsFromTheFirstByteAndStopsAtTheStepLimit) {
  testsupport::LoadBattleTables();
  CardBattleReplayInfo replay;
  ASSERT_TRUE(replay.LoadFromXml(testsupport::fixturePath("cardbattle/battles/turn_limit.xml")));
  replay.m_randInfo.m_values = {10, 20};
  // Starting at position 1 makes the reset visible; with 0 the last check could pass without one.
  replay.m_randInfo.m_position = 1;
  std::unique_ptr<CardBattle> battle = ReplayRunner::Build(replay);
  EXPECT_EQ(battle->m_player1->m_hp, 1000000);
  EXPECT_TRUE(battle->m_player1->m_strategyCommandMode) << "side 1 uses its strategy on the recorded turns";
  // Ten steps are too few to finish this battle, so the outcome reports the limit as its step
  // count and stays unfinished.
  ReplayRunner::Outcome outcome = ReplayRunner::Run(*battle, 10);
  EXPECT_FALSE(outcome.finished);
  EXPECT_EQ(outcome.steps, 10);
  EXPECT_EQ(battle->m_randInfo.m_position, 0) << "the start puts the table back to its first byte";
}

}  // namespace
