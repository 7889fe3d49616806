// The readings of the passive rules that docs/battle.md lists ("Readings of the passive rules"): what each
// reads from the table and posts where the rules could be read otherwise. The server re-runs every battle, so
// these traces are the contract. Own cards are Footmen (1: attack 100, HP 300, faction 0), enemy cards
// Archers (2: attack 120, HP 300, faction 1); the enemy card 0 holds the skill.

#include <gtest/gtest.h>

#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::RunSkillCase;
using testsupport::SkillBench;
using testsupport::SkillCase;

namespace {

void OwnAttacks(SkillBench& b) { b.Own(0)->DoAttackCard(b.Enemy(0)); }
// Magic without a caster, as a strategy or a bomb deals it.
void UncastMagicOnEnemy(SkillBench& b) { b.Enemy(0)->BeginReceiveMagicDamage(nullptr, 100); }

// Several cases supply a table value that is not meant to be read, so that an unwanted read would
// show as an R line.
const SkillCase kCases[] = {
    {"revenge reflect with two parameters rolls its chance and does nothing more",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // The roll of 49 passes the chance of 100, so it is the short parameter list that holds the
       // reflection back; the next two cases give a third value.
       b.Give(b.Enemy(0), 205, {100, 50});
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n",
     {{"1.0", "hp=300/300 atk=100"}, {"2.0", "hp=200/300 atk=120"}}},
    {"revenge reflect whose chance fails reads once",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // Here the parameters are complete and the chance of 10 alone stops the reflection, since
       // 49 is above it.
       b.Give(b.Enemy(0), 205, {10, 50, 1});
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"revenge reflect told of no attacker fails without rolling",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Enemy(0), 205, {100, 50, 1});
     },
     [](SkillBench& b) {
       // The passive is triggered directly because an attack would name its attacker. The success
       // condition comes before the chance, so the table stays unread although a chance of 100
       // would have passed.
       b.battle()->TriggerPassiveSkill(b.Enemy(0)->m_skills.front()->AsPassive(), nullptr);
     },
     "",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"revenge counter has no success condition: told of no attacker it still rolls and shows itself",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Enemy(0), 204, {100, 50});
     },
     [](SkillBench& b) {
       // The same call as for the reflection above has another outcome: the chance is read, the
       // skill shows itself, and the strike is posted with an empty target list and hurts nobody.
       b.battle()->TriggerPassiveSkill(b.Enemy(0)->m_skills.front()->AsPassive(), nullptr);
     },
     "R 0 50 %100=49\n"
     "E 101 - [2.0#2] v=-1\n"
     "E 11 2.0#2 [] v=-1\n",
     {{"1.0", "hp=300/300 atk=100"}}},
    {"magic reflect of magic without a caster rolls and shows itself to no one",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // Unlike the revenge reflection, this one accepts a null source: it reads its chance and
       // posts both events, the second with no target. The enemy card still takes the full 100.
       b.Give(b.Enemy(0), 232, {100, 50, 1});
     },
     UncastMagicOnEnemy,
     "R 0 50 %100=49\n"
     "E 37 2.0#2 [2.0#2] v=-1\n"
     "E 13 - [] v=-1\n",
     {{"1.0", "hp=300/300 atk=100"}, {"2.0", "hp=200/300 atk=120"}}},
    {"magic reflect whose chance fails reads once and posts nothing",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // The roll of 49 is above 10, and even the skill's own event is left out, in contrast to
       // the fixed reduction 206, which shows itself after a failed chance.
       b.Give(b.Enemy(0), 232, {10, 50, 1});
     },
     [](SkillBench& b) { b.Enemy(0)->BeginReceiveMagicDamage(b.Own(0), 100); },
     "R 0 50 %100=49\n",
     {{"1.0", "hp=300/300 atk=100"}, {"2.0", "hp=200/300 atk=120"}}},
    {"reduction without parameters protects without a roll and shows itself; the damage stays whole",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 200, {}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 28 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"magic reduction without a parameter does not protect but still shows itself",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Enemy(0), 233, {}); },
     [](SkillBench& b) { b.Enemy(0)->BeginReceiveMagicDamage(b.Own(0), 100); },
     "E 36 2.0#2 [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"a fixed reduction one parameter short decides nothing and reads nothing, but shows itself",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 206, {30}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 28 2.0#2 [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"a dodge without its parameter never dodges and reads nothing",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 203, {}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"drain to the wall with one parameter neither rolls nor takes the damage entry",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 343, {50});
       // The hit deals 100, so healing by half of it would bring the wall to 150; the expected 100
       // shows that none comes.
       b.own()->m_hp = 100;
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"wall1", "100/" + std::to_string(1000)}}},
    {"power-up on a death keeps its success condition: an own card's death posts nothing",
     {1, 1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 341, {20, 0, 0});
       // Without this registration the quiet trace would prove nothing, since the skill would not
       // be told of the death. With it the skill is asked and refuses: the attack stays at 100 and
       // the one event is the death itself.
       b.battle()->AddTrigger(CardBattle::E_TRIGGER_SOME_DIE, b.Own(0));
     },
     [](SkillBench& b) { b.Own(1)->ReceiveDamage(1000); },
     "E 14 1.1#1 [] v=-1\n",
     {{"1.0", "hp=300/300 atk=100"}}},
};

class PassiveReadingsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(PassiveReadingsTest, Runs) { RunSkillCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, PassiveReadingsTest, ::testing::ValuesIn(kCases));

}  // namespace
