// Active skills that change attack, HP limit, shields and stealth. Own cards are Footmen (1: attack 100, HP 300,
// faction 0), enemy cards Archers (2: attack 120, HP 300, faction 1), both fields filled in list order.

#include <gtest/gtest.h>

#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::RunSkillCase;
using testsupport::SkillBench;
using testsupport::SkillCase;

namespace {

// In a trace, R lines are byte reads and E lines are events, in the order they happen. "R 0 50
// %100=49" is read number 0, byte 50, mapped to 49 on a range of 100. "1.0#1" is side 1, position
// 0, card id 1. The lists in a case are own cards, enemy cards, bytes, skill setup, an optional
// run step, the trace and the final states. Cases with an empty run step expect card 1.0 to act; a
// skill on another card needs its own step. An empty trace also proves that no byte was read.
const SkillCase kCases[] = {
    {"critical: a share of the attack against an opposite card",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 40, {100, 50}); },
     {},
     "R 0 50 %100=49\n"
     "E 23 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=100 bonus=50"}}},
    {"critical with nothing opposite reads nothing",
     {1},
     {},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 40, {100, 50}); },
     {},
     "",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"critical of a card that cannot attack still reads its chance",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 40, {100, 50});
       // The chance is read before the attack ban is looked at, so the byte is used up although no
       // bonus follows. Moving that check forward would shift all later reads of a battle.
       b.Own(0)->ReceiveAffliction(CardAffliction::E_NO_ATTACK, 1);
     },
     {},
     "R 0 50 %100=49\n",
     {{"1.0", "hp=300/300 atk=100 noattack=1"}}},
    {"siege reads its chance and does nothing while a card stands opposite",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 41, {70, 100}); },
     {},
     "R 0 50 %100=49\n",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"siege before a wall attack",
     {1, 1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(1), 41, {70, 100}); },
     [](SkillBench& b) { b.Exec(b.Own(1)); },
     "R 0 50 %100=49\n"
     "E 23 1.1#1 [1.1#1] v=-1\n",
     {{"1.1", "hp=300/300 atk=100 bonus=70"}}},
    {"suppress against the named faction, as a share of the attack",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 42, {50, 1, 1}); },
     {},
     "E 23 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=100 bonus=50"}}},
    {"suppress against another faction does nothing",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 42, {50, 3, 0}); },
     {},
     "",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"power-up of the HP limit",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 43, {20, 0, 1}); },
     {},
     "E 43 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=320/320 atk=100"}}},
    {"power-up of the attack by a share of the base attack",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 43, {10, 1, 0});
       // Raising the current attack separates it from the base: 10 percent of the base 100 adds 10
       // and gives 160, where a share of 150 would give 165.
       b.Own(0)->m_attack = 150;
     },
     {},
     "E 48 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=160"}}},
    {"berserk at half HP: half the attack as a bonus",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 57, {});
       // Exactly half of the 300 limit already counts as low enough. The bonus is half of the
       // attack 100, kept apart from the attack itself.
       b.Own(0)->m_hp = 150;
     },
     {},
     "E 23 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=150/300 atk=100 bonus=50"}}},
    {"berserk at full HP does nothing",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 57, {}); },
     {},
     "",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"power-up by the own dead pile",
     {1, 1, 1},
     {2},
     {},
     [](SkillBench& b) {
       // Each dead card adds the parameter once: two dead cards at 25 raise the attack from 100 to
       // 150.
       b.Give(b.Own(0), 58, {25});
       b.Kill(b.Own(2));
       b.Kill(b.Own(1));
     },
     {},
     "E 48 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=150"}}},
    {"power-up by the enemy dead pile",
     {1},
     {2, 2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 83, {25});
       // The dead card must be on the enemy side here; one card at 25 gives 125. Unlike the
       // critical skills, this raises the attack and leaves no bonus.
       b.Kill(b.Enemy(1));
     },
     {},
     "E 48 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=125"}}},
    {"power-up by an empty dead pile does nothing",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 58, {25}); },
     {},
     "",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"critical by HP against a stronger opposite card",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 59, {50, 1});
       // With 100 HP against 300 the opposite card is the stronger one, which is what the second
       // parameter 1 asks for. The next case keeps the same HP and flips only that parameter, so
       // the direction alone decides.
       b.Own(0)->m_hp = 100;
     },
     {},
     "E 23 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=100/300 atk=100 bonus=50"}}},
    {"critical by HP the other way round does nothing",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 59, {50, 0});
       b.Own(0)->m_hp = 100;
     },
     {},
     "",
     {{"1.0", "hp=100/300 atk=100"}}},
    {"copy attribute takes both the higher attack and the higher HP",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 64, {100, 2});
       // The owner must be behind in both values for both to be copied: attack 100 against 120, HP
       // 200 against 300. The play event comes first, then one event for each value.
       b.Own(0)->m_hp = 200;
     },
     {},
     "R 0 50 %100=49\n"
     "E 122 1.0#1 [1.0#1] v=-1\n"
     "E 62 - [1.0#1] v=-1\n"
     "E 13 - [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=120"}}},
    {"copy attribute of a weaker card reads its chance and does nothing",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 64, {100, 0});
       // The owner's 200 already beats the Archer's 120, so nothing is copied and even the play
       // event is left out. The chance byte is still spent, because it is read before the
       // comparison.
       b.Own(0)->m_attack = 200;
     },
     {},
     "R 0 50 %100=49\n",
     {{"1.0", "hp=300/300 atk=200"}}},
    {"luck power: the die of a mapped 49 is 2",
     {1, 1},
     {2},
     {100, 4, 50},
     [](SkillBench& b) { b.Give(b.Own(0), 75, {100, 10, 1}); },
     {},
     "R 0 100 %100=100\n"
     "R 1 4\n"
     "R 2 50 %100=49\n"
     "E 131 - [1.0#1] v=-1\n"
     "E 551 1.0#1 [1.0#1] v=2\n"
     "E 48 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=120"}, {"1.1", "hp=300/300 atk=100"}}},
    {"unluck power on every enemy card: the die of a mapped 100 is 5",
     {1},
     {2, 2},
     {1, 100},
     [](SkillBench& b) { b.Give(b.Own(0), 76, {100, 10, 5}); },
     {},
     "R 0 1 %100=0\n"
     "R 1 100 %100=100\n"
     "E 132 - [1.0#1] v=-1\n"
     "E 550 1.0#1 [2.0#2 2.1#2] v=5\n"
     "E 24 1.0#1 [2.0#2 2.1#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=70"}, {"2.1", "hp=300/300 atk=70"}}},
    {"unity: attack by the number of partners, one pick each",
     {1, 1, 1},
     {2},
     {1, 1},
     [](SkillBench& b) { b.Give(b.Own(0), 79, {10, 0, 0, 0}); },
     {},
     "R 0 1\n"
     "R 1 1\n"
     "E 48 - [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=120"}}},
    {"unity of one faction raises the HP limit",
     {1, 2, 1},
     {2},
     {1},
     [](SkillBench& b) { b.Give(b.Own(0), 79, {10, 0, 1, 1}); },
     {},
     "R 0 1\n"
     "E 43 - [1.0#1] v=-1\n",
     {{"1.0", "hp=310/310 atk=100"}}},
    {"attack down on the opposite card, refused by anti-affliction",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 7, {30, 0, 0});
       // The refusal comes after the attack-down event, so the trace shows 24 and then 119, while
       // the attack stays at 120.
       b.Give(b.Enemy(0), 240, {});
     },
     {},
     "E 24 1.0#1 [2.0#2] v=-1\n"
     "E 119 - [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"attack down on every enemy card does not go below 0",
     {1},
     {2, 2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 8, {200}); },
     {},
     "E 24 1.0#1 [2.0#2 2.1#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=0"}, {"2.1", "hp=300/300 atk=0"}}},
    {"critical when the opposite card is afflicted",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 81, {40});
       // Any amount of poison will do as the condition; the skill takes no chance byte, and its
       // event names no targets.
       b.Enemy(0)->ReceiveAffliction(CardAffliction::E_POISON, 5);
     },
     {},
     "E 23 1.0#1 [] v=-1\n",
     {{"1.0", "hp=300/300 atk=100 bonus=40"}}},
    {"shield on the weakest own card",
     {1, 1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 80, {100, 50, 1, 1});
       // Lowering the second card to 100 HP makes it the weakest, so the shield goes there and not
       // to the owner. The play event still names the owner.
       b.Own(1)->m_hp = 100;
     },
     {},
     "R 0 50 %100=49\n"
     "E 125 - [1.0#1] v=-1\n"
     "E 68 1.0#1 [1.1#1] v=-1\n",
     {{"1.1", "hp=100/300 atk=100 shield=50"}}},
    {"stealth hides the card, and in a later half-turn it comes back with a bonus",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 77, {100, 40}); },
     [](SkillBench& b) {
       // Only this first run reads a byte. Coming back later takes no chance roll, which is why
       // one byte is enough for three runs.
       b.Exec(b.Own(0));
       b.Exec(b.Own(0));  // the same half-turn: still hidden
       // Moving the turn on is what ends the hiding; the run after it gives the bonus of 40 and
       // the final state shows no stealth.
       b.battle()->m_turn = 5;
       b.Exec(b.Own(0));
     },
     "R 0 50 %100=49\n"
     "E 133 - [1.0#1] v=-1\n"
     "E 12 - [1.0#1] v=-1\n"
     "E 23 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=100 bonus=40"}}},
};

class AttributeSkillsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(AttributeSkillsTest, Runs) { RunSkillCase(GetParam()); }

// The generated test names carry the index of the case, so inserting one in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Cases, AttributeSkillsTest, ::testing::ValuesIn(kCases));

// While hidden the card runs only its stealth skill and is neither hit nor targeted.
TEST(StealthSkillTest, AHiddenCardRunsOnlyItsStealthSkill) {
  SkillBench bench({1}, {2}, {50});
  PrototypeSkill* stealth = bench.Give(bench.Own(0), 77, {100, 40});
  PrototypeSkill* heal = bench.Give(bench.Own(0), 52, {10, 100});
  // The card is hurt so that the heal would have work to do; at full HP an empty trace would prove
  // less.
  bench.Own(0)->m_hp = 200;
  // The heal is put first so that the card has to pass over it to reach the stealth skill.
  bench.Own(0)->m_skills = {heal, stealth};
  // The flag is set by hand and the skill never ran, so no turn of hiding has been recorded for it
  // to compare with.
  bench.Own(0)->m_stealth = 1;
  std::string trace = bench.Run([&] {
    // Two calls are needed to get through the two skills; the step check at the end shows that the
    // card then moves on to its attack.
    bench.Own(0)->execBattlePhaseSkill(bench.battle());
    bench.Own(0)->execBattlePhaseSkill(bench.battle());
    bool dodged = false;
    // A hidden card reports a dodge through the reference and returns -1 in place of a damage
    // amount. Magic is turned away by its own check below.
    EXPECT_EQ(bench.Own(0)->BeginReceiveNormalDamage(bench.Enemy(0), dodged), -1);
    EXPECT_TRUE(dodged);
    EXPECT_FALSE(bench.Own(0)->CheckCanBeMagic(bench.Enemy(0), 10));
  });
  EXPECT_EQ(trace, "") << "the heal is skipped; the stealth skill finds no turn to come back in";
  EXPECT_EQ(bench.Own(0)->m_step, Card::E_STEP_ATTACK);
}

}  // namespace
