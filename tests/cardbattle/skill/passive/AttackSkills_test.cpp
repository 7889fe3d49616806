// Passive skills of the attacking card. Own cards are Footmen (1: attack 100, HP 300), enemy cards Archers
// (2: attack 120, HP 300); the own card 0 holds the skill and attacks the enemy card 0 unless a case says otherwise.

#include <gtest/gtest.h>

#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::RunSkillCase;
using testsupport::SkillBench;
using testsupport::SkillCase;

namespace {

// This calls the attack itself and skips the battle phase, so passives tied to the attack step,
// such as double attack and splash, are tested through AttackStep instead.
void OwnAttacks(SkillBench& b) { b.Own(0)->DoAttackCard(b.Enemy(0)); }
// The attack step of a field card, as its battle phase runs it.
void AttackStep(SkillBench& b, int own) {
  // execBattlePhase acts on m_step, so the step has to be set first. The splash cases depend on
  // this route: their roll comes before the attack, and when it passes, one event with all three
  // targets replaces the event of the plain attack.
  b.Own(own)->m_step = Card::E_STEP_ATTACK;
  b.Own(own)->execBattlePhase(b.battle());
}

const SkillCase kCases[] = {
    {"drain: a share of the damage dealt heals the owner",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       // The parameter is a percentage: half of the 100 damage takes 200 to 250. The HP is lowered
       // first so that the gain has room below the limit of 300.
       b.Give(b.Own(0), 250, {50});
       b.Own(0)->m_hp = 200;
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 31 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}, {"2.0", "hp=200/300 atk=120"}}},
    {"drain with a second parameter reads a chance that decides nothing",
     {1},
     {2},
     {100},
     [](SkillBench& b) {
       // The read maps to 100, far above the second parameter of 0, and the healing comes all the
       // same.
       b.Give(b.Own(0), 250, {50, 0});
       b.Own(0)->m_hp = 200;
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 100 %100=100\n"
     "E 31 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}}},
    {"pierce: a share of the damage also hits the defending wall",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 251, {50}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 1 - [] v=-1\n",
     {{"wall2", "950/1000"}}},
    {"drain to the wall after a failed chance heals with the damage still waiting from the earlier attack",
     {1},
     {2},
     {60, 40},
     [](SkillBench& b) {
       // The rolls of 59 and 39 fall on either side of the first parameter, 50, which here acts as
       // the chance; the second parameter of 0 would have refused both.
       b.Give(b.Own(0), 343, {50, 0});
       b.own()->m_hp = 500;
     },
     [](SkillBench& b) {
       b.Own(0)->DoAttackCard(b.Enemy(0));
       b.Drain();
       // The second hit is made smaller to show which damage heals the wall. Half of the waiting
       // 100 gives 550, as expected; half of the new 50 would give 525.
       b.Own(0)->m_attack = 50;
       b.Own(0)->DoAttackCard(b.Enemy(0));
     },
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 60 %100=59\n"
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 1 40 %100=39\n"
     "E 2 1.0#1 [] v=-1\n",
     {{"wall1", "550/1000"}, {"2.0", "hp=150/300 atk=120"}}},
    {"attack poison",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 253, {20}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 44 - [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120 poison=20"}}},
    {"attack wound goes past anti-affliction",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 332, {40});
       // This is the anti-affliction. It neither stops the wound nor posts an event of its own.
       b.Give(b.Enemy(0), 240, {});
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 52 - [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120 wound=40"}}},
    {"attack curse",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 336, {}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 53 - [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120 curse=1"}}},
    {"power-up after an attack that was not dodged",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 252, {10}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 48 - [1.0#1] v=-1\n",
     {{"1.0", "hp=300/300 atk=110"}}},
    {"double attack: one more attack, then the next attack-step end grants nothing",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 260, {100}); },
     [](SkillBench& b) {
       AttackStep(b, 0);
       b.Drain();
       EXPECT_EQ(b.Own(0)->m_step, Card::E_STEP_ATTACK) << "the card attacks again";
       // The step is left as the skill set it, since going through AttackStep would set it by hand
       // and prove nothing about the skill. This second attack ends with no roll and no event 104,
       // so the card gets one extra attack: 300 falls to 200 and then to 100.
       b.Own(0)->execBattlePhase(b.battle());
     },
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 104 - [1.0#1] v=-1\n"
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=100/300 atk=120"}}},
    {"heal after attack by a share of the attack",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 261, {100, 50});
       b.Own(0)->m_hp = 200;
     },
     [](SkillBench& b) { AttackStep(b, 0); },
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 31 - [1.0#1] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}}},
    {"splash on the opposite card and its neighbours, opposite first",
     {1, 1},
     {2, 2, 2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(1), 270, {100, 0}); },
     [](SkillBench& b) { AttackStep(b, 1); },
     "R 0 50 %100=49\n"
     "E 112 1.1#1 [1.1#1] v=-1\n"
     "E 47 1.1#1 [2.1#2 2.0#2 2.2#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}, {"2.1", "hp=200/300 atk=120"}, {"2.2", "hp=200/300 atk=120"}}},
    {"splash whose chance fails is a plain attack on the opposite card",
     {1, 1},
     {2, 2, 2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(1), 270, {10, 1}); },
     [](SkillBench& b) { AttackStep(b, 1); },
     "R 0 50 %100=49\n"
     "E 11 1.1#1 [2.1#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}, {"2.1", "hp=200/300 atk=120"}}},
    {"splash with nothing opposite attacks the wall",
     {1, 1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(1), 270, {100, 1}); },
     [](SkillBench& b) { AttackStep(b, 1); },
     "R 0 50 %100=49\n"
     "E 0 1.1#1 [] v=-1\n",
     {{"wall2", "900/1000"}}},
    {"an attack-effect aura gives its neighbours' attacks a one-use poison",
     {1, 1, 1},
     {2, 2, 2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 302, {121, 0, 25, 1});
       // The skill is given when the cards already stand on the field, so the arrival has to be
       // told by hand for the aura to take effect. Drain then finishes what the arrival queued
       // before the first attack.
       b.Own(0)->OnGotoField();
       b.Drain();
     },
     [](SkillBench& b) {
       b.Own(1)->DoAttackCard(b.Enemy(1));
       b.Drain();
       b.Own(2)->DoAttackCard(b.Enemy(2));
     },
     "E 11 1.1#1 [2.1#2] v=-1\n"
     "E 44 - [2.1#2] v=-1\n"
     "E 11 1.2#1 [2.2#2] v=-1\n",
     {{"2.1", "hp=200/300 atk=120 poison=25"}, {"2.2", "hp=200/300 atk=120"}}},
};

class AttackSkillsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(AttackSkillsTest, Runs) { RunSkillCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, AttackSkillsTest, ::testing::ValuesIn(kCases));

}  // namespace
