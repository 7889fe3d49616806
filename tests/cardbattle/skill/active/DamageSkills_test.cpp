// Active skills that damage enemy cards. Own cards are Footmen (1: attack 100, HP 300), enemy cards Archers
// (2: attack 120, HP 300), both fields filled in list order.

#include <gtest/gtest.h>

#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::RunSkillCase;
using testsupport::SkillBench;
using testsupport::SkillCase;

namespace {

// Byte order is the main thing held fixed here. A chance passes when the mapped byte is at most
// the parameter: 29 passes against 29 and fails against 28. Multi damage draws its targets one by
// one, byte 5 taking 2.2 and byte 4 taking 2.0, but rolls in position order, so 2.0 loses 10+5 and
// 2.2 loses 10+2. A roll of range 0 still uses a byte, so skipping it would shift each later read.
const SkillCase kCases[] = {
    {"single damage picks a random enemy card: chance, target, then the roll",
     {1},
     {2, 2},
     {30, 7, 100},
     [](SkillBench& b) { b.Give(b.Own(0), 1, {10, 5, 1, 29}); },
     {},
     "R 0 30 %100=29\n"
     "R 1 7\n"
     "E 16 1.0#1 [2.1#2] v=-1\n"
     "R 2 100 %5=5\n",
     {{"2.1", "hp=285/300 atk=120"}, {"2.0", "hp=300/300 atk=120"}}},
    {"single damage on the opposite card takes no target byte",
     {1},
     {2, 2},
     {30, 100},
     [](SkillBench& b) { b.Give(b.Own(0), 1, {10, 5, 0, 29}); },
     {},
     "R 0 30 %100=29\n"
     "E 16 1.0#1 [2.0#2] v=-1\n"
     "R 1 100 %5=5\n",
     {{"2.0", "hp=285/300 atk=120"}}},
    {"a failed chance ends the skill after its one read",
     {1},
     {2},
     {30},
     [](SkillBench& b) { b.Give(b.Own(0), 1, {10, 5, 0, 28}); },
     {},
     "R 0 30 %100=29\n",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"multi damage picks cards, orders them by position and rolls once per target",
     {1},
     {2, 2, 2},
     {1, 5, 4, 100, 50},
     [](SkillBench& b) { b.Give(b.Own(0), 2, {10, 5, 2, 100}); },
     {},
     "R 0 1 %100=0\n"
     "R 1 5\n"
     "R 2 4\n"
     "E 17 1.0#1 [2.0#2 2.2#2] v=-1\n"
     "R 3 100 %5=5\n"
     "R 4 50 %5=2\n",
     {{"2.0", "hp=285/300 atk=120"}, {"2.1", "hp=300/300 atk=120"}, {"2.2", "hp=288/300 atk=120"}}},
    {"fire: a roll of range 0 still reads; the burn needs its own chance",
     {1},
     {2},
     {50, 50},
     [](SkillBench& b) { b.Give(b.Own(0), 3, {20, 0, 1, 100, 9, 0}); },
     {},
     "E 41 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %0=0\n"
     "R 1 50 %100=49\n",
     {{"2.0", "hp=280/300 atk=120 fire=9"}}},
    {"fire on three cards: opposite first, then its neighbours; refused magic skips the burn",
     {1, 1},
     {2, 2, 2},
     {50, 50, 50, 50, 50},
     [](SkillBench& b) {
       b.Give(b.Own(1), 3, {20, 0, 3, 100, 9, 0});
       // The refusing card still costs a damage roll but no burn chance, so three targets take
       // five bytes and not six. Its refusal event 33 appears only after the reads for all three
       // targets.
       b.Give(b.Enemy(0), 230, {});
     },
     [](SkillBench& b) { b.Exec(b.Own(1)); },
     "E 41 1.1#1 [2.1#2 2.0#2 2.2#2] v=-1\n"
     "R 0 50 %0=0\n"
     "R 1 50 %100=49\n"
     "R 2 50 %0=0\n"
     "R 3 50 %0=0\n"
     "R 4 50 %100=49\n"
     "E 33 2.0#2 [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}, {"2.1", "hp=280/300 atk=120 fire=9"}, {"2.2", "hp=280/300 atk=120 fire=9"}}},
    {"stun without damage",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 4, {50, 0, 0, 0}); },
     {},
     "E 19 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n",
     {{"2.0", "hp=300/300 atk=120 stun=1"}}},
    {"stun after a magic hit",
     {1},
     {2},
     {60},
     [](SkillBench& b) { b.Give(b.Own(0), 4, {50, 0, 0, 30}); },
     {},
     "E 19 1.0#1 [2.0#2] v=-1\n"
     "R 0 60 %100=59\n",
     {{"2.0", "hp=270/300 atk=120"}}},
    {"damage all hits every defending card with a roll each",
     {1},
     {2, 2},
     {1, 1},
     [](SkillBench& b) { b.Give(b.Own(0), 6, {10, 0}); },
     {},
     "E 17 1.0#1 [2.0#2 2.1#2] v=-1\n"
     "R 0 1 %0=0\n"
     "R 1 1 %0=0\n",
     {{"2.0", "hp=290/300 atk=120"}, {"2.1", "hp=290/300 atk=120"}}},
    {"alienate: the opposite card strikes its only neighbour with its attack",
     {1},
     {2, 2, 2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 10, {100}); },
     {},
     "R 0 50 %100=49\n"
     "E 100 1.0#1 [1.0#1] v=-1\n"
     "E 11 2.0#2 [2.1#2] v=-1\n",
     {{"2.1", "hp=180/300 atk=120"}}},
    {"alienate between two neighbours: a mapped read above 50 takes the right one",
     {1, 1},
     {2, 2, 2},
     {60, 50},
     [](SkillBench& b) { b.Give(b.Own(1), 10, {100}); },
     [](SkillBench& b) { b.Exec(b.Own(1)); },
     "R 0 60 %100=59\n"
     "R 1 50 %100=49\n"
     "E 100 1.1#1 [1.1#1] v=-1\n"
     "E 11 2.1#2 [2.2#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}, {"2.2", "hp=180/300 atk=120"}}},
    {"alienate without a neighbour hits the card's own wall in a later step",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 10, {100}); },
     {},
     "R 0 50 %100=49\n"
     "E 100 1.0#1 [1.0#1] v=-1\n"
     "E 0 2.0#2 [] v=-1\n",
     {{"wall2", "880/1000"}}},
    {"shot at the weakest enemy card goes past its defences",
     {1},
     {2, 2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 12, {40, 2, 100});
       // At 100 HP this card is the weakest and becomes the target. The shot of 40 leaves 60 HP
       // and the shield of 500 untouched, so the damage did not pass through the shield.
       b.Enemy(1)->m_hp = 100;
       b.Enemy(1)->setShield(500);
     },
     {},
     "R 0 50 %100=49\n"
     "E 30 1.0#1 [2.1#2] v=-1\n",
     {{"2.1", "hp=60/300 atk=120 shield=500"}}},
    {"shot of a percentage of the HP limit",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 12, {10, 0, 100, 1}); },
     {},
     "R 0 50 %100=49\n"
     "E 30 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=270/300 atk=120"}}},
    {"poison without damage only rolls its chance",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 13, {0, 0, 0, 100, 25, 0}); },
     {},
     "E 44 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n",
     {{"2.0", "hp=300/300 atk=120 poison=25"}}},
    {"poison with damage: roll, hit, then chance",
     {1},
     {2},
     {1, 50},
     [](SkillBench& b) { b.Give(b.Own(0), 13, {10, 0, 0, 100, 25, 0}); },
     {},
     "E 44 1.0#1 [2.0#2] v=-1\n"
     "R 0 1 %0=0\n"
     "R 1 50 %100=49\n",
     {{"2.0", "hp=290/300 atk=120 poison=25"}}},
    {"execution of the one enemy card at or below the limit",
     {1},
     {2, 2},
     {9},
     [](SkillBench& b) {
       b.Give(b.Own(0), 14, {150});
       // Only this card is within the limit of 150, yet the pick still reads a byte. The kill
       // takes 300 HP, leaving 100-300 = -200: HP is not clamped at 0 on death.
       b.Enemy(1)->m_hp = 100;
     },
     {},
     "R 0 9\n"
     "E 105 1.0#1 [1.0#1] v=-1\n"
     "E 42 1.0#1 [2.1#2] v=-1\n"
     "E 14 2.1#2 [] v=-1\n",
     {{"2.1", "hp=-200/300 atk=120 dead"}}},
    {"execution by HP percentage; a percent-defence card is immune",
     {1},
     {2, 2},
     {9},
     [](SkillBench& b) {
       b.Give(b.Own(0), 14, {50, 1});
       // The limit is 50 percent of 300, so 150, and this card's 100 HP qualifies. It is therefore
       // picked and event 42 is posted.
       b.Enemy(1)->m_hp = 100;
       // The percent defence acts after the pick, so the strike shows in the trace, but no death
       // event follows and the HP stays at 100.
       b.Enemy(1)->m_percentBase = 500;
     },
     {},
     "R 0 9\n"
     "E 105 1.0#1 [1.0#1] v=-1\n"
     "E 42 1.0#1 [2.1#2] v=-1\n",
     {{"2.1", "hp=100/300 atk=120"}}},
    {"execution of a card weaker than the owner",
     {1},
     {2, 2},
     {9},
     [](SkillBench& b) {
       b.Give(b.Own(0), 91, {0});
       b.Own(0)->m_hp = 250;
       // Equal HP is not weaker: the card at 250 is left out, and the one at 249 is the only
       // candidate. It ends at 249-300 = -51.
       b.Enemy(0)->m_hp = 250;
       b.Enemy(1)->m_hp = 249;
     },
     {},
     "R 0 9\n"
     "E 105 1.0#1 [1.0#1] v=-1\n"
     "E 42 1.0#1 [2.1#2] v=-1\n"
     "E 14 2.1#2 [] v=-1\n",
     {{"2.0", "hp=250/300 atk=120"}, {"2.1", "hp=-51/300 atk=120 dead"}}},
    {"terror costs a share of the owner's HP and deals a share of that as magic",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 15, {50, 20, 1, 0, 0}); },
     {},
     "E 13 - [1.0#1] v=-1\n"
     "E 41 1.0#1 [2.0#2] v=-1\n",
     {{"1.0", "hp=240/300 atk=100"}, {"2.0", "hp=270/300 atk=120"}}},
    {"multi damage ex: a percentage of the HP limit as magic",
     {1},
     {2, 2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 60, {10, 5, 100, 1, 0}); },
     {},
     "R 0 50 %100=49\n"
     "E 17 1.0#1 [2.0#2 2.1#2] v=-1\n",
     {{"2.0", "hp=270/300 atk=120"}, {"2.1", "hp=270/300 atk=120"}}},
    {"multi damage ex: fixed damage past every defence",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 60, {25, 5, 100, 0, 1});
       // The same passive refuses fire in an earlier case. Here the last parameter makes the
       // damage fixed, so the full 25 lands and no refusal event is posted.
       b.Give(b.Enemy(0), 230, {});
     },
     {},
     "R 0 50 %100=49\n"
     "E 17 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=275/300 atk=120"}}},
    {"chain lightning grows along the right run: 100, 150, 200",
     {1},
     {2, 2, 2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 68, {100, 100, 50, 0}); },
     {},
     "R 0 50 %100=49\n"
     "E 126 - [1.0#1] v=-1\n"
     "E 56 1.0#1 [2.0#2] v=-1\n"
     "E 58 1.0#1 [2.1#2] v=-1\n"
     "E 58 1.0#1 [2.2#2] v=-1\n"
     "E 13 - [] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}, {"2.1", "hp=150/300 atk=120"}, {"2.2", "hp=100/300 atk=120"}}},
    {"chain lightning runs left when that run is longer; hop codes 69 tell the direction",
     {1, 1, 1},
     {2, 2, 2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(2), 68, {100, 10, 0, 0, 1}, 69, 135); },
     [](SkillBench& b) { b.Exec(b.Own(2)); },
     "R 0 50 %100=49\n"
     "E 135 1.2#1 [1.2#1] v=-1\n"
     "E 69 - [2.2#2] v=0\n"
     "E 69 - [2.1#2] v=0\n"
     "E 69 - [2.0#2] v=-1\n"
     "E 13 - [] v=-1\n",
     {{"2.0", "hp=290/300 atk=120"}, {"2.2", "hp=290/300 atk=120"}}},
    {"chain lightning leftwards with the fallback codes: 56 first, then 57",
     {1, 1},
     {2, 2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(1), 68, {100, 10, 0, 0}); },
     [](SkillBench& b) { b.Exec(b.Own(1)); },
     "R 0 50 %100=49\n"
     "E 126 - [1.1#1] v=-1\n"
     "E 56 1.1#1 [2.1#2] v=-1\n"
     "E 57 1.1#1 [2.0#2] v=-1\n"
     "E 13 - [] v=-1\n",
     {{"2.0", "hp=290/300 atk=120"}}},
    {"combo: three hits of half the attack, the event value packs both",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // The chain lightning cases above start at the card opposite the owner and follow the
       // longer run of cards. With 100 damage and 50 percent growth the hops deal 100, 150 and
       // 200, each step adding half of the first amount. The first hop uses code 56, later ones 58
       // to the right or 57 to the left, unless the definition gives a code of its own.
       b.Give(b.Own(0), 71, {100, 3, 50, 0});
       // An odd attack shows the rounding: half of 41 is cut to 20, and three hits take 60. The
       // event value is 20*100+3 = 2003, so damage and hit count travel in one number.
       b.Own(0)->m_attack = 41;
     },
     {},
     "R 0 50 %100=49\n"
     "E 128 - [1.0#1] v=-1\n"
     "E 66 - [2.0#2] v=2003\n"
     "E 13 - [2.0#2] v=-1\n",
     {{"2.0", "hp=240/300 atk=120"}}},
    {"shot and drain heals the owner by a share of what it dealt",
     {1},
     {2, 2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 73, {0, 50, 5, 50});
       // The owner needs room to heal. Two targets lose 50 each, and half of the total 100 comes
       // back, raising 200 to 250; counting a single target would give only 225.
       b.Own(0)->m_hp = 200;
     },
     {},
     "E 30 - [2.0#2 2.1#2] v=-1\n"
     "E 31 - [1.0#1] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}, {"2.0", "hp=250/300 atk=120"}}},
    {"bomb: a card that already carries one is skipped without a read",
     {1},
     {2, 2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 74, {100, 3, 5, 2});
       // The existing bomb keeps its value 101 and is not replaced. The event still lists both
       // cards, but only the free one rolls its chance. Its new value 302 is 3*100+2, built from
       // the second and last parameters.
       b.Enemy(1)->ReceiveAffliction(CardAffliction::E_BOMB, 101);
     },
     {},
     "E 130 - [1.0#1] v=-1\n"
     "E 59 1.0#1 [2.0#2 2.1#2] v=-1\n"
     "R 0 50 %100=49\n",
     {{"2.0", "hp=300/300 atk=120 bomb=302"}, {"2.1", "hp=300/300 atk=120 bomb=101"}}},
};

// The suite needs a name of its own within the test program, since GoogleTest rejects two fixture
// classes under one suite name. The case table can share its name with another file's because it
// sits in an unnamed namespace.
class DamageSkillsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(DamageSkillsTest, Runs) { RunSkillCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, DamageSkillsTest, ::testing::ValuesIn(kCases));

}  // namespace
