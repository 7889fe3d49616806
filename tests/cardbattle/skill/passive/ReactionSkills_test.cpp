// Passive skills that answer hits, deaths and arrivals. Own cards are Footmen (1: attack 100, HP 300, faction 0),
// enemy cards Archers (2: attack 120, HP 300, faction 1, wait 2); the enemy card 0 holds the skill unless a case
// says otherwise.

#include <gtest/gtest.h>

#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::RunSkillCase;
using testsupport::SkillBench;
using testsupport::SkillCase;

namespace {

// The action of the first four cases: own card 0 strikes enemy card 0 directly, so each trace
// begins with the attack, event 11.
void OwnAttacks(SkillBench& b) { b.Own(0)->DoAttackCard(b.Enemy(0)); }

// Each row gives the own cards, the enemy cards, the table of random draws, the setup, the action,
// the expected trace and the expected states. An R line is one draw with its index, the table
// entry and the result: entry 50 gives 49. In the first row 50 percent of the owner's attack 120
// is 60, so the attacker drops from 300 to 240; reflecting half of 100 damage leaves it 250.
const SkillCase kCases[] = {
    {"revenge counter strikes the attacker with half the owner's attack",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 204, {100, 50}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 101 - [2.0#2] v=-1\n"
     "E 11 2.0#2 [1.0#1] v=-1\n",
     {{"1.0", "hp=240/300 atk=100"}, {"2.0", "hp=200/300 atk=120"}}},
    {"a stunned card does not strike back and reads nothing",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // With a chance of 100 the roll would pass, so only the stun can hold the counter back. The
       // table still has an entry, yet the trace shows no R line: the stun is decided before the
       // chance, and no draw is used up.
       b.Give(b.Enemy(0), 204, {100, 50});
       b.Enemy(0)->ReceiveAffliction(CardAffliction::E_STUN, 1);
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"revenge reflect of half the damage received",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 205, {100, 50, 1}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 49 2.0#2 [1.0#1] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}}},
    {"power-up of the card that was hit",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Enemy(0), 208, {10}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 48 - [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=130"}}},
    {"magic reflect of half the magic damage onto the caster",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 232, {100, 50, 1}); },
     [](SkillBench& b) { b.Enemy(0)->BeginReceiveMagicDamage(b.Own(0), 100); },
     "R 0 50 %100=49\n"
     "E 37 2.0#2 [2.0#2] v=-1\n"
     "E 13 - [1.0#1] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}, {"2.0", "hp=200/300 atk=120"}}},
    {"revive brings a dead card back to the hand",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 202, {100}); },
     [](SkillBench& b) { b.Enemy(0)->ReceiveDamage(1000); },
     "E 14 2.0#2 [] v=-1\n"
     "R 0 50 %100=49\n"
     "E 27 - [2.0#2] v=-1\n"
     "E 14 2.0#2 [] v=-1\n",
     {{"2.0", "hp=300/300 atk=120 hand wait=2"}}},
    {"a cursed card is never revived and reads nothing",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // Same skill and same blow as in the revive case, so the curse alone makes the difference.
       // Damage is not cut off at zero: 300 - 1000 leaves -700, and the dead card keeps its curse.
       b.Give(b.Enemy(0), 202, {100});
       b.Enemy(0)->ReceiveAffliction(CardAffliction::E_CURSE, 1);
     },
     [](SkillBench& b) { b.Enemy(0)->ReceiveDamage(1000); },
     "E 14 2.0#2 [] v=-1\n",
     {{"2.0", "hp=-700/300 atk=120 dead curse=1"}}},
    {"damage when dying hits the card that stood opposite",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Enemy(0), 337, {50, 0, 0}); },
     [](SkillBench& b) { b.Enemy(0)->ReceiveDamage(1000); },
     "E 54 2.0#2 [1.0#1] v=-1\n"
     "E 14 2.0#2 [] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}}},
    {"power-up on an enemy death, not on an own one",
     {1, 1},
     {2, 2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 341, {20, 0, 0});
       b.battle()->AddTrigger(CardBattle::E_TRIGGER_SOME_DIE, b.Own(0));
     },
     [](SkillBench& b) {
       b.Enemy(1)->ReceiveDamage(1000);
       b.Drain();
       // An own card dies last. It adds only its event 14, so the attack stays at 100 + 20 = 120
       // instead of reaching 140.
       b.Own(1)->ReceiveDamage(1000);
     },
     "E 14 2.1#2 [] v=-1\n"
     "E 134 - [1.0#1] v=-1\n"
     "E 70 1.0#1 [1.0#1] v=-1\n"
     "E 14 1.1#1 [] v=-1\n",
     {{"1.0", "hp=300/300 atk=120"}}},
};

class ReactionSkillsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(ReactionSkillsTest, Runs) { RunSkillCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, ReactionSkillsTest, ::testing::ValuesIn(kCases));

// The attack aura raises the field while its owner stands there, greets cards that arrive, and is taken back
// from the cards still on the field when the owner leaves.
TEST(AuraSkillsTest, AttackAuraFollowsItsOwner) {
  SkillBench bench({1, 1, 1}, {2}, {}, 2);
  bench.Give(bench.Own(0), 300, {20, 0, 0});
  bench.ToHand(bench.own(), {0});
  std::string trace = bench.Run([&] {
    bench.Own(0)->OnGotoField();
    bench.Drain();
    // The arriving card is raised alone: the second event 23 names just 1.2, so 1.0 and 1.1 do not
    // get the bonus twice.
    bench.own()->SummonCard();
    // The bonus is taken back before the death event 14 is posted, and the dying owner is not
    // among the targets.
    bench.own()->DieCard(bench.Own(0));
  });
  EXPECT_EQ(trace,
            "E 23 - [1.0#1 1.1#1] v=-1\n"
            "E 13 - [] v=-1\n"
            "E 23 - [1.2#1] v=-1\n"
            "E 13 - [1.1#1 1.2#1] v=-1\n"
            "E 14 1.0#1 [] v=-1\n");
  // Back at 100 + 20 - 20 = 100. In m_allCards, indexes 1 and 2 still mean the same cards after
  // the owner's death.
  EXPECT_EQ(SkillBench::State(bench.own()->m_allCards[1]), "hp=300/300 atk=100");
  EXPECT_EQ(SkillBench::State(bench.own()->m_allCards[2]), "hp=300/300 atk=100");
  EXPECT_TRUE(bench.own()->m_auras.empty());
}

TEST(AuraSkillsTest, FactionHpAuraRaisesOnlyItsFaction) {
  SkillBench bench({1, 2, 1, 2}, {2}, {}, 3);
  bench.Give(bench.Own(0), 301, {10, 1, 1});
  bench.ToHand(bench.own(), {0});
  std::string trace = bench.Run([&] {
    bench.Own(0)->OnGotoField();
    bench.Drain();
    bench.own()->SummonCard();
  });
  EXPECT_EQ(trace, "E 43 - [1.0#1 1.2#1] v=-1\n") << "the faction-1 card that arrives gets nothing";
  // The 10 works as a percentage: 30 on 300 HP, added to the current and the maximum value alike.
  EXPECT_EQ(SkillBench::State(bench.Own(0)), "hp=330/330 atk=100");
  EXPECT_EQ(SkillBench::State(bench.Own(1)), "hp=300/300 atk=120");
  EXPECT_EQ(SkillBench::State(bench.Own(2)), "hp=330/330 atk=100");
  EXPECT_EQ(SkillBench::State(bench.Own(3)), "hp=300/300 atk=120");
}

// An attack-effect aura whose one-use skill is itself an aura: the copy registers with the side, and leaves it
// when the attacker's end step destroys it.
TEST(AuraSkillsTest, AOneUseAuraLeavesItsSideWhenDestroyed) {
  SkillBench bench({1, 1}, {2, 2}, {});
  bench.Give(bench.Own(0), 302, {131, 1, 0, 1});
  bench.Run([&] {
    bench.Own(0)->OnGotoField();
    bench.Drain();
    bench.Own(1)->DoAttackCard(bench.Enemy(1));
  });
  EXPECT_EQ(bench.own()->m_attackEffectAuras.size(), 2u) << "the one-use copy has registered";
  bench.Run([&] {
    // Setting the step by hand jumps straight to the attacker's end step; the loop then repeats
    // the phase call until it returns true.
    bench.Own(1)->m_step = Card::E_STEP_END;
    while (!bench.Own(1)->execBattlePhase(bench.battle())) {
    }
    bench.battle()->ExecTurn();  // the step ends: the copy is destroyed
  });
  // The entry that remains is the one card 0 registered on entering the field.
  EXPECT_EQ(bench.own()->m_attackEffectAuras.size(), 1u);
  std::string trace = bench.Run([&] { bench.Own(1)->DoAttackCard(bench.Enemy(0)); });
  EXPECT_EQ(trace, "E 11 1.1#1 [2.0#2] v=-1\n") << "the aura's copy is an aura again; nothing reads freed skills";
}

}  // namespace
