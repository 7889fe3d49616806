// Every strategy class fired by side 1 (Footmen: attack 100, HP 300) against side 2 (Archers: attack 120,
// HP 300). The definitions of strategy_classes.xml take their parameter from number type 1: 60 at level 1.

#include <gtest/gtest.h>

#include <memory>

#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/skill/PrototypeSkill.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "support/LogCapture.h"
#include "support/SkillBench.h"
#include "support/TestPaths.h"

using namespace cardbattle;
using testsupport::SkillBench;

namespace {

// Each test calls this before its first InitStrategy or CreatePrototypeStrategy, whose ids refer
// to these definitions.
void LoadStrategies() {
  CardBattleStrategy::LoadXml(testsupport::fixturePath("cardbattle/strategy_classes.xml"));
}

struct StrategyCase {
  const char* name;
  int id;
  // The random draws, served in order. Against a chance of 60, entry 50 gives 49 and passes, while
  // entry 70 gives 69 and fails.
  std::vector<unsigned char> table;
  // May be left as {}: an empty std::function tests false, and Fires then skips the call.
  std::function<void(SkillBench&)> setup;
  std::string trace;
  // Pairs of a key and the expected text. A key such as 2.0 names a side and a card index; rate1
  // and rate2 read one value per side, which is 100 when nothing has changed it.
  std::vector<std::pair<std::string, std::string>> states;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StrategyCase; without it a case would be printed as raw bytes.
void PrintTo(const StrategyCase& c, std::ostream* out) { *out << c.name; }

// With the parameter at 60, damage leaves 300 - 60 = 240, a heal lifts 100 to 160, and the wall
// rows move rate1 from 100 to 40 or rate2 from 100 to 160. The use event comes first and varies
// with the strategy: 8 in most rows, 4 for rarity 2, none for rarity 3.
const StrategyCase kCases[] = {
    {"damage all: magic damage to every enemy card",
     1,
     {},
     [](SkillBench& b) { b.Give(b.Enemy(1), 230, {}); },
     "E 8 - [] v=-1\n"
     "E 17 - [2.0#2 2.1#2] v=-1\n"
     "E 33 2.1#2 [2.1#2] v=-1\n",
     {{"2.0", "hp=240/300 atk=120"}, {"2.1", "hp=300/300 atk=120"}}},
    {"heal all",
     2,
     {},
     [](SkillBench& b) { b.Own(0)->m_hp = 100; },
     "E 8 - [] v=-1\n"
     "E 26 - [1.0#1 1.1#1] v=-1\n",
     {{"1.0", "hp=160/300 atk=100"}, {"1.1", "hp=300/300 atk=100"}}},
    {"no magic all: one chance per enemy card",
     3,
     {50, 70},
     {},
     "E 8 - [] v=-1\n"
     "E 21 - [2.0#2 2.1#2] v=-1\n"
     "R 0 50 %100=49\n"
     "R 1 70 %100=69\n",
     {{"2.0", "hp=300/300 atk=120 nomagic=1"}, {"2.1", "hp=300/300 atk=120"}}},
    {"no attack all of rarity 2",
     4,
     {70, 50},
     {},
     "E 4 - [] v=-1\n"
     "E 20 - [2.0#2 2.1#2] v=-1\n"
     "R 0 70 %100=69\n"
     "R 1 50 %100=49\n",
     {{"2.0", "hp=300/300 atk=120"}, {"2.1", "hp=300/300 atk=120 noattack=1"}}},
    {"attack down all spares a card that resists",
     5,
     {},
     [](SkillBench& b) { b.Give(b.Enemy(0), 240, {}); },
     "E 8 - [] v=-1\n"
     "E 24 - [2.0#2 2.1#2] v=-1\n"
     "E 119 - [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}, {"2.1", "hp=300/300 atk=120 bonus=-60"}}},
    {"attack up all",
     6,
     {},
     {},
     "E 8 - [] v=-1\n"
     "E 23 - [1.0#1 1.1#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=100 bonus=60"}, {"1.1", "hp=300/300 atk=100 bonus=60"}}},
    {"wall defence up", 7, {}, {}, "E 8 - [] v=-1\n", {{"rate1", "40"}, {"rate2", "100"}}},
    {"wall defence down", 8, {}, {}, "E 8 - [] v=-1\n", {{"rate1", "100"}, {"rate2", "160"}}},
    {"recover: the afflicted own cards, one chance each",
     9,
     {1, 50},
     [](SkillBench& b) { b.Own(1)->ReceiveAffliction(CardAffliction::E_POISON, 9); },
     "E 8 - [] v=-1\n"
     "R 0 1\n"
     "E 45 - [1.1#1] v=-1\n"
     "R 1 50 %100=49\n",
     {{"1.1", "hp=300/300 atk=100"}}},
    {"recover with nobody afflicted posts nothing more",
     9,
     {},
     {},
     "E 8 - [] v=-1\n",
     {}},
    {"calm down wakes the stunned own cards",
     10,
     {},
     [](SkillBench& b) { b.Own(0)->ReceiveAffliction(CardAffliction::E_STUN, 1); },
     "E 8 - [] v=-1\n"
     "E 26 - [1.0#1 1.1#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"speed up summons the slowest own hand card",
     11,
     {},
     [](SkillBench& b) {
       // Moves card 1.1 from the field to the front of the deck before ToHand fills the hand. It
       // is the same card and not a new one, so the trace still names it 1.1 when it is summoned.
       b.own()->m_field.pop_back();
       b.own()->m_deck.push_front(b.own()->m_allCards[1]);
       b.ToHand(b.own(), {3});
     },
     "E 8 - [] v=-1\n"
     "E 14 1.1#1 [] v=-1\n",
     {{"1.1", "hp=300/300 atk=100"}}},
    {"poison all",
     12,
     {},
     {},
     "E 8 - [] v=-1\n"
     "E 44 - [2.0#2 2.1#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120 poison=60"}, {"2.1", "hp=300/300 atk=120 poison=60"}}},
    {"execute all: the cards at or below 60 HP, an immune one among them",
     13,
     {},
     [](SkillBench& b) {
       // Exactly at the limit of 60, so the comparison has to include it. The blow takes 300, the
       // card's full HP, which leaves 60 - 300 = -240.
       b.Enemy(0)->m_hp = 60;
       b.Enemy(1)->m_hp = 40;
       // This is what keeps the card alive: at 40 HP it is under the limit and still listed in
       // event 42, but it loses nothing.
       b.Enemy(1)->m_percentBase = 500;
     },
     "E 8 - [] v=-1\n"
     "E 42 - [2.0#2 2.1#2] v=-1\n"
     "E 14 2.0#2 [] v=-1\n",
     {{"2.0", "hp=-240/300 atk=120 dead"}, {"2.1", "hp=40/300 atk=120"}}},
    {"a strategy of rarity 3 fires without a use event",
     21,
     {},
     {},
     "E 17 - [2.0#2 2.1#2] v=-1\n",
     {{"2.0", "hp=240/300 atk=120"}}},
};

class StrategiesTest : public ::testing::TestWithParam<StrategyCase> {};

TEST_P(StrategiesTest, Fires) {
  const StrategyCase& c = GetParam();
  SkillBench bench({1, 1}, {2, 2}, c.table);
  LoadStrategies();
  if (c.setup) c.setup(bench);
  bench.own()->InitStrategy(c.id, 1, 0);
  ASSERT_NE(bench.own()->m_strategy, nullptr);
  // exec is called directly, without checkCD, so the strategy fires although no cooldown has run
  // down.
  std::string trace = bench.Run([&] { bench.own()->m_strategy->exec(bench.battle()); });
  EXPECT_EQ(trace, c.trace);
  for (const auto& state : c.states) EXPECT_EQ(bench.StateOf(state.first), state.second) << state.first;
  // At -1 the count has not begun; the next checkCD loads the full length.
  EXPECT_EQ(bench.own()->m_strategy->m_cd, -1) << "firing restarts the cooldown";
}

INSTANTIATE_TEST_SUITE_P(Cases, StrategiesTest, ::testing::ValuesIn(kCases));

TEST(StrategyTest, AddSkillGivesEveryOwnCardATemporarySkill) {
  SkillBench bench({1, 1}, {2}, {});
  LoadStrategies();
  bench.own()->InitStrategy(20, 1, 0);
  std::string trace = bench.Run([&] { bench.own()->m_strategy->exec(bench.battle()); });
  EXPECT_EQ(trace, "E 7 - [] v=-1\n");
  EXPECT_EQ(bench.own()->m_strategy->m_kind, 0);
  for (int i = 0; i < 2; ++i) {
    // Has to be an ASSERT, since front() on an empty container is undefined.
    ASSERT_EQ(bench.Own(i)->m_skills.size(), 1u);
    PrototypeSkill* skill = bench.Own(i)->m_skills.front();
    EXPECT_TRUE(skill->m_isTemp);
    EXPECT_EQ(skill->m_prototype, 203);
    EXPECT_EQ(skill->m_params, std::vector<int>{60}) << "the levelled parameter at the definition's index";
  }
  bench.Own(0)->RemoveTempSkills();
  EXPECT_TRUE(bench.Own(0)->m_skills.empty());
}

TEST(StrategyTest, WithoutAParameterOnlyTheUseEventIsPosted) {
  const struct {
    int id;
    const char* line;
  } cases[] = {{1, "StrategyDamageAll Param Error"},     {2, "StrategyHealAll Param Error"},
               {5, "StrategyAttackDownAll Param Error"}, {6, "StrategyAttackUpAll Param Error"},
               {7, "StrategyWallDefenceUp Param Error"}, {8, "StrategyWallDefenceDown Param Error"},
               {12, "StrategyPoisonAll Param Error"},    {13, "StrategyExcuteAll Param Error"}};
  for (const auto& c : cases) {
    SkillBench bench({1}, {2}, {});
    LoadStrategies();
    // At 100 HP a heal would show, and at 10 HP the enemy lies under the execute limit of 60, so
    // an effect that ran in spite of the missing parameter would change the states compared below.
    bench.Own(0)->m_hp = 100;
    bench.Enemy(0)->m_hp = 10;
    // Here the test owns the strategy, not the side. Being declared after the bench, it is
    // destroyed before it at the end of each round.
    std::unique_ptr<PrototypeStrategy> strategy(CardBattleStrategy::CreatePrototypeStrategy(c.id, 1));
    ASSERT_NE(strategy, nullptr);
    strategy->m_params.clear();
    testsupport::LogCapture log;
    std::string trace = bench.Run([&] { strategy->exec(bench.battle()); });
    EXPECT_TRUE(log.contains(c.line)) << c.id;
    // The use event goes out before the parameter is looked at, so it is posted even when no
    // effect follows.
    EXPECT_EQ(trace, "E 8 - [] v=-1\n") << c.id;
    EXPECT_EQ(SkillBench::State(bench.Own(0)) + SkillBench::State(bench.Enemy(0)),
              "hp=100/300 atk=100hp=10/300 atk=120")
        << c.id;
    // Both rates are still 100. A wall strategy that ran would change one of them by 60 and give
    // 140 or 260.
    EXPECT_EQ(bench.own()->m_damageRate + bench.enemy()->m_damageRate, 200) << c.id;
  }
}

TEST(StrategyTest, UnknownPrototypesGiveNoStrategy) {
  testsupport::LoadBattleTables();
  LoadStrategies();
  EXPECT_EQ(CardBattleStrategy::CreatePrototypeStrategy(22, 1), nullptr);
  EXPECT_EQ(CardBattleStrategy::CreatePrototypeStrategy(23, 1), nullptr);
  std::unique_ptr<PrototypeStrategy> strategy(CardBattleStrategy::CreatePrototypeStrategy(9, 2));
  ASSERT_NE(strategy, nullptr);
  EXPECT_EQ(strategy->m_kind, 9);
  EXPECT_EQ(strategy->m_level, 2);
  // The parameter follows the level: 75 here at level 2, against 60 at level 1.
  EXPECT_EQ(strategy->GetParam(), 75);
}

// Pre 2, PrePL 1, level 3: a cooldown of 4, ready at the fifth check; a ready strategy that does not fire stays
// ready without an event; firing starts the count again.
TEST(StrategyTest, CooldownCountsDownOncePerOwnTurn) {
  SkillBench bench({1}, {2}, {});
  LoadStrategies();
  bench.own()->InitStrategy(21, 3, 0);
  PrototypeStrategy* strategy = bench.own()->m_strategy;
  ASSERT_NE(strategy, nullptr);
  // 2 + 1 * (3 - 1) = 4: PrePL is added for each level above the first.
  EXPECT_EQ(strategy->m_cdLength, 4);
  std::vector<int> counters;
  std::vector<bool> ready;
  testsupport::EventRecorder events;
  // The counter is read after the check. The first check only loads it, from -1 to 4; the next
  // four bring it down to 0, where it stays until exec.
  for (int check = 0; check < 7; ++check) {
    ready.push_back(strategy->checkCD());
    counters.push_back(strategy->m_cd);
  }
  EXPECT_EQ(counters, (std::vector<int>{4, 3, 2, 1, 0, 0, 0}));
  EXPECT_EQ(ready, (std::vector<bool>{false, false, false, false, true, true, true}));
  // One event for each check that set the counter, to 4, 3, 2, 1 and 0; the last two checks leave
  // it alone and post nothing.
  EXPECT_EQ(events.count(6), 5);
  strategy->exec(bench.battle());
  EXPECT_EQ(strategy->m_cd, -1);
  EXPECT_FALSE(strategy->checkCD());
  EXPECT_EQ(strategy->m_cd, 4);
}

// Through the phases: the check phase counts down on each own turn, the strategy phase runs only when ready, and
// the side's list keeps the half-turn in which it fired.
TEST(StrategyTest, FiresInTheStrategyPhaseOfTheTurnItBecomesReady) {
  testsupport::LoadBattleTables();
  LoadStrategies();
  auto battle = testsupport::MakeBattle({1}, {2}, {50});
  battle->m_player1->InitStrategy(6, 1, 0);  // Pre 1: ready at the second check
  battle->Start();
  testsupport::EventRecorder events;
  while (battle->m_turn < 4) battle->ExecTurn();
  while (battle->m_nextPhase != CardBattle::E_PHASE_DRAW) battle->ExecTurn();
  // Side 1 has half-turns 1 and 3: its first check loads 1, its second counts down to 0, and the
  // strategy fires in that same half-turn.
  EXPECT_EQ(battle->m_player1->m_strategyTurns, std::list<int>{3});
  EXPECT_EQ(events.count(8), 1) << "fired once, in the third half-turn";
}

}  // namespace
