// Active skills that heal, move cards, restrict enemy cards or copy skills, and the skill conditions. Own cards are
// Footmen (1: attack 100, HP 300, faction 0, wait 1), enemy cards Archers (2: attack 120, HP 300, faction 1,
// wait 2), both fields filled in list order unless a case keeps cards back.

#include <gtest/gtest.h>

#include "cardbattle/data/CardSkill.h"
#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::RunSkillCase;
using testsupport::SkillBench;
using testsupport::SkillCase;

namespace {

// A case lists its name, own cards, enemy cards, table values, setup, action, expected trace and
// expected states. An empty action leaves the run to the default, and such cases put the skill on
// own card 0. In a trace, R gives the position of the read, the table value and, after the percent
// sign, the bound with the mapped result: with a bound of 100, 1 maps to 0, 50 to 49 and 100 to
// 100. A chance passes when the result is not above it, so 69 passes a chance of 69 and fails one
// of 68.
const SkillCase kCases[] = {
    {"single heal of the card with the lowest HP fraction, through its wound",
     {1, 1},
     {2},
     {50, 50},
     [](SkillBench& b) {
       // The event comes before the amount is read, so the last R line belongs to the healing. The
       // base is 30 with a spread of 0, and the wound of 50 halves it: 100 + 15 = 115.
       b.Give(b.Own(0), 50, {30, 0, 100});
       b.Own(1)->m_hp = 100;
       b.Own(1)->ReceiveAffliction(CardAffliction::E_WOUND, 50);
     },
     {},
     "R 0 50 %100=49\n"
     "E 26 1.0#1 [1.1#1] v=-1\n"
     "R 1 50 %0=0\n",
     {{"1.1", "hp=115/300 atk=100 wound=50"}}},
    {"single heal with nobody hurt reads only its chance",
     {1, 1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 50, {30, 0, 100}); },
     {},
     "R 0 50 %100=49\n",
     {}},
    {"heal all: one roll for every hurt card",
     {1, 1, 1},
     {2},
     {1, 100},
     [](SkillBench& b) {
       // Own card 1 is unhurt and stays out of the target list. The read of 100 maps to 10, the
       // top of the spread, so both hurt cards gain 20 + 10.
       b.Give(b.Own(0), 51, {20, 10, 100});
       b.Own(0)->m_hp = 250;
       b.Own(2)->m_hp = 100;
     },
     {},
     "R 0 1 %100=0\n"
     "E 26 1.0#1 [1.0#1 1.2#1] v=-1\n"
     "R 1 100 %10=10\n",
     {{"1.0", "hp=280/300 atk=100"}, {"1.1", "hp=300/300 atk=100"}, {"1.2", "hp=130/300 atk=100"}}},
    {"heal all with the effect 400 posts its three events",
     {1, 1},
     {2},
     {1, 1},
     [](SkillBench& b) {
       b.Give(b.Own(0), 51, {20, 10, 100}, 400);
       b.Own(1)->m_hp = 100;
     },
     {},
     "R 0 1 %100=0\n"
     "E 400 - [1.0#1] v=-1\n"
     "E 401 - [1.1#1] v=-1\n"
     "E 13 - [1.1#1] v=-1\n"
     "R 1 1 %10=0\n",
     {{"1.1", "hp=120/300 atk=100"}}},
    {"heal self",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 52, {50, 100});
       b.Own(0)->m_hp = 200;
     },
     {},
     "R 0 50 %100=49\n"
     "E 26 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=250/300 atk=100"}}},
    {"multi heal ex by a share of the HP limit",
     {1, 1},
     {2},
     {50, 1},
     [](SkillBench& b) {
       // The healing is 10 percent of the HP limit of 300, so 100 becomes 130. The pick takes a
       // table value even with a single hurt card to choose from.
       b.Give(b.Own(0), 61, {10, 5, 100, 1});
       b.Own(0)->m_hp = 100;
     },
     {},
     "R 0 50 %100=49\n"
     "R 1 1\n"
     "E 26 1.0#1 [1.0#1] v=-1\n",
     {{"1.0", "hp=130/300 atk=100"}}},
    {"revive to deck: a mapped read picks the dead card, it goes on top of the deck",
     {1, 1},
     {2},
     {50, 50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 53, {100});
       b.Kill(b.Own(1));
     },
     {},
     "R 0 50 %100=49\n"
     "R 1 50 %100=49\n"
     "E 115 1.0#1 [1.0#1] v=-1\n"
     "E 27 - [1.1#1] v=-1\n"
     "E 14 1.1#1 [] v=-1\n",
     {{"1.1", "hp=300/300 atk=100 deck"}}},
    {"revive to deck leaves a cursed card dead",
     {1, 1},
     {2},
     {50, 50},
     [](SkillBench& b) {
       // The curse goes on while the card is alive. It does not take the card out of the choice:
       // both values are read as in the case above, and only then does the revival end without an
       // event.
       b.Give(b.Own(0), 53, {100});
       b.Own(1)->ReceiveAffliction(CardAffliction::E_CURSE, 1);
       b.Kill(b.Own(1));
     },
     {},
     "R 0 50 %100=49\n"
     "R 1 50 %100=49\n",
     {{"1.1", "hp=300/300 atk=100 dead curse=1"}}},
    {"recover clears every affliction of the afflicted cards it picks",
     {1, 1},
     {2},
     {50, 3},
     [](SkillBench& b) {
       b.Give(b.Own(0), 54, {100, 2});
       b.Own(1)->ReceiveAffliction(CardAffliction::E_POISON, 10);
       b.Own(1)->ReceiveAffliction(CardAffliction::E_STUN, 1);
     },
     {},
     "R 0 50 %100=49\n"
     "R 1 3\n"
     "E 116 1.0#1 [1.0#1] v=-1\n"
     "E 45 - [1.1#1] v=-1\n",
     {{"1.1", "hp=300/300 atk=100"}}},
    {"repair of the own wall",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Own(0), 55, {100});
       b.own()->m_hp = 800;
     },
     {},
     "E 2 1.0#1 [] v=-1\n",
     {{"wall1", "900/1000"}}},
    {"wall attack hits the enemy wall in a later step",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 56, {150, 100}); },
     {},
     "R 0 50 %100=49\n"
     "E 9 1.0#1 [] v=-1\n"
     "E 13 - [] v=-1\n",
     {{"wall2", "850/1000"}}},
    {"wait reduce on the fastest own hand card summons it when its wait ends",
     {1, 1, 1, 1},
     {2},
     {50},
     [](SkillBench& b) {
       // The bench has already put all four cards on the field, so the two meant for the hand must
       // leave it first or they would stand in two places. Pushing card 3 before card 2 leaves
       // card 2 at the front of the deck, and ToHand gives it the wait of 2 and card 3 the wait of
       // 1. The skill takes 1 off the shorter wait: card 3 reaches 0 and enters the field in the
       // same run.
       b.own()->m_field.pop_back();
       b.own()->m_field.pop_back();
       b.own()->m_deck.push_front(b.own()->m_allCards[3]);
       b.own()->m_deck.push_front(b.own()->m_allCards[2]);
       b.ToHand(b.own(), {2, 1});
       b.Give(b.Own(0), 62, {100, 1, 0});
     },
     {},
     "R 0 50 %100=49\n"
     "E 120 1.0#1 [1.3#1] v=-1\n"
     "E 14 1.3#1 [1.3#1] v=-1\n",
     {{"1.2", "hp=300/300 atk=100 hand wait=2"}, {"1.3", "hp=300/300 atk=100"}}},
    {"wait increase on the slowest enemy hand card",
     {1},
     {2, 2},
     {50},
     [](SkillBench& b) {
       b.enemy()->m_field.pop_back();
       b.enemy()->m_deck.push_front(b.enemy()->m_allCards[1]);
       b.ToHand(b.enemy(), {1});
       b.Give(b.Own(0), 63, {100, 2, 1});
     },
     {},
     "R 0 50 %100=49\n"
     "E 121 1.0#1 [2.1#2] v=-1\n",
     {{"2.1", "hp=300/300 atk=120 hand wait=3"}}},
    {"send back puts the opposite card on top of its deck",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Own(0), 11, {100});
       // The poison is there to be lost: the expected state of the card in the deck no longer
       // lists it.
       b.Enemy(0)->ReceiveAffliction(CardAffliction::E_POISON, 5);
     },
     {},
     "R 0 50 %100=49\n"
     "E 111 1.0#1 [1.0#1] v=-1\n"
     "E 14 2.0#2 [] v=-1\n",
     {{"2.0", "hp=300/300 atk=120 deck"}}},
    {"no attack on a random enemy card: the pick, then the chance",
     {1},
     {2, 2},
     {3, 70},
     [](SkillBench& b) { b.Give(b.Own(0), 5, {69, 1, 1}); },
     {},
     "R 0 3\n"
     "E 20 1.0#1 [2.1#2] v=-1\n"
     "R 1 70 %100=69\n",
     {{"2.1", "hp=300/300 atk=120 noattack=1"}}},
    {"no magic on the opposite card, chance failed",
     {1},
     {2},
     {70},
     [](SkillBench& b) { b.Give(b.Own(0), 9, {68, 0, 0}); },
     {},
     "E 21 1.0#1 [2.0#2] v=-1\n"
     "R 0 70 %100=69\n",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"no passive",
     {1},
     {2},
     {1},
     [](SkillBench& b) { b.Give(b.Own(0), 69, {0, 0, 0}); },
     {},
     "E 127 - [1.0#1] v=-1\n"
     "E 59 1.0#1 [2.0#2] v=-1\n"
     "R 0 1 %100=0\n",
     {{"2.0", "hp=300/300 atk=120 nopassive=1"}}},
    {"the conditions' cards are reported in field order",
     {1, 4, 1},
     {2},
     {50, 1, 100},
     [](SkillBench& b) { b.Give(b.Own(2), 1, {10, 0, 1, 100}, -1, -1, "a4,d2"); },
     [](SkillBench& b) { b.Exec(b.Own(2)); },
     "R 0 50 %100=49\n"
     "R 1 1\n"
     "E 301 - [1.2#1] v=-1\n"
     "E 300 1.2#1 [1.0#1 1.1#4 1.2#1] v=-1\n"
     "E 16 1.2#1 [2.0#2] v=-1\n"
     "R 2 100 %0=0\n",
     {{"2.0", "hp=290/300 atk=120"}}},
    {"a condition that fails ends the skill without an event",
     {1, 2},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Own(0), 1, {10, 0, 1, 100}, -1, -1, "b2"); },
     {},
     "R 0 50 %100=49\n"
     "R 0 50\n",
     {{"2.0", "hp=300/300 atk=120"}}},
};

class SupportSkillsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(SupportSkillsTest, Runs) { RunSkillCase(GetParam()); }

// Without a name generator the tests are named by their index in the array, so a case put in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, SupportSkillsTest, ::testing::ValuesIn(kCases));

// The copy runs with the copier as its owner and goes at the end of the step.
TEST(CopySkillTest, RunsACopyOfAMagicSkillOfTheOppositeCard) {
  // The five values serve, in this order, the copying chance, the choice of the skill, the copy's
  // own chance, its target and its damage spread. The target read is not mapped; it fits a
  // remainder by the number of candidates, so 1 among two enemy cards gives card 1.
  SkillBench bench({1}, {2, 2}, {50, 50, 50, 1, 100});
  bench.Give(bench.Own(0), 65, {100});
  PrototypeSkill* strike = CardSkill::CreateSkill(11);  // single damage 10 + r(5) on a random card, chance 100
  testsupport::Attach(bench.Enemy(0), strike);
  std::string trace = bench.Run([&] { bench.battle()->RunSkill(bench.Own(0)->m_skills.front()); });
  EXPECT_EQ(trace,
            "R 0 50 %100=49\n"
            "R 1 50 %100=49\n"
            "E 123 - [1.0#1] v=-1\n"
            "E 60 - [1.0#1] v=-1\n"
            "R 2 50 %100=49\n"
            "R 3 1\n"
            "E 16 1.0#1 [2.1#2] v=-1\n"
            "R 4 100 %5=5\n");
  // The last read of 100 maps to the full spread of 5, so 10 + 5 takes 300 to 285. The copy chose
  // its own target, here the neighbour of the card it was copied from.
  EXPECT_EQ(SkillBench::State(bench.Enemy(1)), "hp=285/300 atk=120");
  EXPECT_EQ(bench.Own(0)->m_skills.size(), 1u) << "the copy is not kept";
}

}  // namespace
