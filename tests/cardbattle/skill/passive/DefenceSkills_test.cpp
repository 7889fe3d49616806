// Passive skills that protect their card or its wall. Own cards are Footmen (1: attack 100, HP 300, faction 0,
// male), enemy cards Archers (2: attack 120, HP 300, faction 1, female); unless a case says otherwise the own
// card 0 attacks the enemy card 0, which holds the skill.

#include <gtest/gtest.h>

#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::RunSkillCase;
using testsupport::SkillBench;
using testsupport::SkillCase;

namespace {

// The attack event comes first in the traces even when the hit is then dodged, absorbed or
// covered, because the defender's passives answer it afterwards.
void OwnAttacks(SkillBench& b) { b.Own(0)->DoAttackCard(b.Enemy(0)); }
// The damage is handed over directly with own card 0 as its source. No skill is cast, so the R
// lines come from the enemy card's passives. A plain magic hit posts nothing, which is why a trace
// can be empty although 100 HP are lost.
void MagicOnEnemy(SkillBench& b) { b.Enemy(0)->BeginReceiveMagicDamage(b.Own(0), 100); }
// A protection that reads the table, a strike back that reads it and a power-up that does not.
void GiveHitAnswers(SkillBench& b) {
  // The order of giving is not the order of answering: the trace shows the power-up of 208 before
  // the strike back of 204. That decides the number, since half of the raised attack of 130 is 65
  // and takes the attacker from 300 to 235, while half of 120 would leave 240.
  b.Give(b.Enemy(0), 206, {30, 100});
  b.Give(b.Enemy(0), 204, {100, 50});
  b.Give(b.Enemy(0), 208, {10});
}
// A magic protection and a reflection that reads the table.
void GiveMagicAnswers(SkillBench& b) {
  b.Give(b.Enemy(0), 233, {30});
  b.Give(b.Enemy(0), 232, {100, 50, 1});
}

// A protection posts its own event, 28 for a normal hit and 36 for magic, and event 12 follows
// only when it has taken over the damage. With a failed chance 28 stands alone and the whole hit
// lands; a reduction to zero still brings 12.
const SkillCase kCases[] = {
    {"reduction against the attacker's faction: shown at once, the damage comes in a later step",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 200, {50, 100, 0}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 28 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n",
     {{"2.0", "hp=250/300 atk=120"}}},
    {"reduction for another faction neither reads nor reduces",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 200, {50, 100, 3}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"reduction with one parameter needs no roll; an ignoring attacker gets through",
     {1, 1},
     {2},
     {50},
     [](SkillBench& b) {
       // With no chance and no faction given, the skill reduces the first hit without a read: 300
       // falls to 250. The second attacker ignores it, so its full 100 leads to 150 and no second
       // event 28.
       b.Give(b.Enemy(0), 200, {50});
       b.Own(1)->m_ignoreReduce = true;
     },
     [](SkillBench& b) {
       b.Own(0)->DoAttackCard(b.Enemy(0));
       // The reduced damage waits for a later step; without this call the second attack would
       // start before it had landed.
       b.Drain();
       b.Own(1)->DoAttackCard(b.Enemy(0));
     },
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "E 28 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n"
     "E 11 1.1#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=150/300 atk=120"}}},
    {"a fixed reduction larger than the attack still queues its zero damage",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Enemy(0), 206, {30, 100});
       b.Own(0)->m_attack = 25;
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 28 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"a fixed reduction whose chance fails lets the whole attack through",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 206, {30, 10}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 28 2.0#2 [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"a damage limit",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 207, {40, 100}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 28 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n",
     {{"2.0", "hp=260/300 atk=120"}}},
    {"a fixed reduction of magic damage",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Enemy(0), 233, {30}); },
     MagicOnEnemy,
     "E 36 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n",
     {{"2.0", "hp=230/300 atk=120"}}},
    {"a dodge: the attacker's attack passives do not run",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // The roll of 49 is within the chance of 50. The attacker holds a power-up and a drain to
       // show that neither runs: its attack stays at 100 and no event of theirs appears.
       b.Give(b.Enemy(0), 203, {50});
       b.Give(b.Own(0), 252, {10});
       b.Give(b.Own(0), 250, {50});
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 103 - [2.0#2] v=-1\n",
     {{"1.0", "hp=300/300 atk=100"}, {"2.0", "hp=300/300 atk=120"}}},
    {"an attacker that cannot miss is not dodged and nothing is read",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Enemy(0), 203, {50});
       b.Own(0)->m_mustHit = true;
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"absorb: the attack is blocked and half of it becomes attack",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 330, {50, 100, 0, 0}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 50 - [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=170"}}},
    {"absorb against male attackers only lets a female one through after its roll",
     {2},
     {1},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 330, {50, 100, 0, 0}); },
     OwnAttacks,
     "E 11 1.0#2 [2.0#1] v=-1\n"
     "R 0 50 %100=49\n",
     {{"2.0", "hp=180/300 atk=100"}}},
    {"magic absorb heals",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       // Half of the 100 magic damage is turned into HP and none of it is dealt: 200 becomes 250.
       b.Give(b.Enemy(0), 331, {50, 100});
       b.Enemy(0)->m_hp = 200;
     },
     MagicOnEnemy,
     "R 0 50 %100=49\n"
     "E 50 - [2.0#2] v=-1\n",
     {{"2.0", "hp=250/300 atk=120"}}},
    {"magic dodge",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 231, {50}); },
     MagicOnEnemy,
     "R 0 50 %100=49\n"
     "E 106 - [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"anti-magic also refuses afflictions",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Enemy(0), 230, {}); },
     [](SkillBench& b) { b.Enemy(0)->BeginReceiveAffliction(CardAffliction::E_STUN, 1); },
     "E 33 2.0#2 [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"anti-affliction lets magic damage through",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Enemy(0), 240, {}); },
     MagicOnEnemy,
     "",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"cover: a partner takes the hit, reduced",
     {1},
     {2, 2},
     {50, 7},
     [](SkillBench& b) { b.Give(b.Enemy(0), 220, {100, 0, 50}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "R 1 7\n"
     "E 118 - [2.0#2] v=-1\n"
     "E 11 - [2.1#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}, {"2.1", "hp=250/300 atk=120"}}},
    {"cover alone on the field reads nothing",
     {1},
     {2},
     {50},
     [](SkillBench& b) { b.Give(b.Enemy(0), 220, {100, 0}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}}},
    {"two covers: both hurt their partners, the first decides",
     {1},
     {2, 2, 2},
     {50, 1, 50, 2},
     [](SkillBench& b) {
       // The second cover still rolls and picks a partner after the first has taken the hit. The
       // picks fit a remainder by the two partners: 1 gives card 2, and 2 gives card 1. Card 2
       // takes the whole 100, as there is no third parameter to reduce it as in the single cover
       // above.
       b.Give(b.Enemy(0), 220, {100, 0});
       b.Give(b.Enemy(0), 220, {100, 0});
       b.Enemy(1)->m_stealth = 1;  // the second cover's partner: it takes nothing, and the first cover stands
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "R 1 1\n"
     "E 118 - [2.0#2] v=-1\n"
     "E 11 - [2.2#2] v=-1\n"
     "R 2 50 %100=49\n"
     "R 3 2\n"
     "E 118 - [2.0#2] v=-1\n"
     "E 11 - [2.1#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}, {"2.1", "hp=300/300 atk=120 stealth=1"}, {"2.2", "hp=200/300 atk=120"}}},
    {"cover link: 40 percent off the owner's share, the rest split",
     {1},
     {2, 2, 2},
     {1, 1},
     [](SkillBench& b) { b.Give(b.Enemy(0), 221, {40, 0}); },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 1\n"
     "R 1 1\n"
     "E 102 - [2.0#2] v=-1\n"
     "E 13 - [2.1#2 2.2#2] v=-1\n",
     {{"2.0", "hp=240/300 atk=120"}, {"2.1", "hp=280/300 atk=120"}, {"2.2", "hp=280/300 atk=120"}}},
    {"wall cover: the card takes the wall's hit in a later step",
     {1},
     {2},
     {50},
     [](SkillBench& b) {
       b.Give(b.Enemy(0), 342, {100});
       // The skill answers the battle's wall-damaged trigger, so its card is registered for it by
       // hand. The wall keeps its 1000 HP and the card loses the 100 instead.
       b.battle()->AddTrigger(CardBattle::E_TRIGGER_WALL_DAMAGED, b.Enemy(0));
     },
     [](SkillBench& b) { b.Own(0)->DoAttackPlayer(b.enemy()); },
     "E 0 1.0#1 [] v=-1\n"
     "R 0 50 %100=49\n"
     "E 129 2.0#2 [2.0#2] v=-1\n"
     "E 13 - [2.0#2] v=-1\n",
     {{"2.0", "hp=200/300 atk=120"}, {"wall2", "1000/1000"}}},
    {"fake death: 1 HP, again 1 HP in the same turn, then death once none is left",
     {1},
     {2},
     {},
     [](SkillBench& b) {
       b.Give(b.Enemy(0), 338, {});
       b.Give(b.Enemy(0), 339, {});
       b.Enemy(0)->m_fakeDieLeft = 1;
     },
     [](SkillBench& b) {
       // Two lethal hits in one turn use up one fake death: the first leaves 1 HP and posts event
       // 124, the second meets a card that is already fake dead and leaves 1 HP with no further
       // event.
       b.Enemy(0)->ReceiveDamage(500);
       b.Enemy(0)->ReceiveDamage(500);
       EXPECT_EQ(b.Enemy(0)->m_hp, 1);
       b.Drain();
       b.Enemy(0)->m_isFakeDead = false;  // as the end phase does
       // With the flag cleared and no fake death left, 5 damage on 1 HP gives -4 and the card
       // dies; HP is not held at 0.
       b.Enemy(0)->ReceiveDamage(5);
     },
     "E 124 - [2.0#2] v=-1\n"
     "E 14 2.0#2 [] v=-1\n",
     {{"2.0", "hp=-4/300 atk=120 dead"}}},
    {"wall protect applies its rate once however often the arrival is told, and removes it on leaving",
     {1},
     {2},
     {},
     [](SkillBench& b) { b.Give(b.Own(0), 310, {30}); },
     [](SkillBench& b) {
       b.Own(0)->OnGotoField();
       // A second arrival must not cut the rate again. One cut of 30 percent turns the first hit
       // of 120 into 84, and the second hit, after the card has left, is whole: 1000 - 84 - 120 =
       // 796.
       b.Own(0)->OnGotoField();
       b.Drain();
       b.Enemy(0)->DoAttackPlayer(b.own());
       // The state is set by hand and not through damage, which would add an event 14 to the
       // trace.
       b.Own(0)->m_state = Card::E_DEAD;
       b.Own(0)->OnLeaveField(true);
       b.Drain();
       b.Enemy(0)->DoAttackPlayer(b.own());
     },
     "E 0 2.0#2 [] v=-1\n"
     "E 0 2.0#2 [] v=-1\n",
     {{"wall1", "796/1000"}, {"rate1", "100"}}},
    // The shield's boundaries. A hit that the shield absorbs whole reaches neither the protections nor the
    // passives that answer damage: none of them fires or reads the table, as in the server's run.
    {"a normal hit equal to the shield is absorbed whole",
     {1},
     {2},
     {50, 50, 50},
     [](SkillBench& b) {
       GiveHitAnswers(b);
       // 100 less 100 leaves a shield of 0, which the state string leaves out. The table holds
       // three values so that a passive that fired by mistake could read one and show up as an R
       // line.
       b.Enemy(0)->setShield(100);
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"a normal hit below the shield is absorbed whole",
     {1},
     {2},
     {50, 50, 50},
     [](SkillBench& b) {
       GiveHitAnswers(b);
       b.Enemy(0)->setShield(150);
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n",
     {{"2.0", "hp=300/300 atk=120 shield=50"}}},
    {"a normal hit one point above the shield reaches the protection and the answers",
     {1},
     {2},
     {50, 50, 50},
     [](SkillBench& b) {
       GiveHitAnswers(b);
       // The one point past the shield is enough to start the whole chain. The reduction of 30
       // swallows that point, so HP stays at 300, while the shield itself is left at -1.
       b.Enemy(0)->setShield(99);
     },
     OwnAttacks,
     "E 11 1.0#1 [2.0#2] v=-1\n"
     "R 0 50 %100=49\n"
     "E 28 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n"
     "E 48 - [2.0#2] v=-1\n"
     "R 1 50 %100=49\n"
     "E 101 - [2.0#2] v=-1\n"
     "E 11 2.0#2 [1.0#1] v=-1\n",
     {{"1.0", "hp=235/300 atk=100"}, {"2.0", "hp=300/300 atk=130 shield=-1"}}},
    {"a magic hit equal to the shield is absorbed whole",
     {1},
     {2},
     {50, 50, 50},
     [](SkillBench& b) {
       GiveMagicAnswers(b);
       b.Enemy(0)->setShield(100);
     },
     MagicOnEnemy,
     "",
     {{"2.0", "hp=300/300 atk=120"}}},
    {"a magic hit one point above the shield reaches the protection and the answers",
     {1},
     {2},
     {50, 50, 50},
     [](SkillBench& b) {
       GiveMagicAnswers(b);
       // The protection cuts the single point left to zero, so the reflection rolls but has
       // nothing to send back: no event follows and the caster keeps its 300 HP.
       b.Enemy(0)->setShield(99);
     },
     MagicOnEnemy,
     "E 36 2.0#2 [2.0#2] v=-1\n"
     "E 12 - [2.0#2] v=-1\n"
     "R 0 50 %100=49\n",
     {{"1.0", "hp=300/300 atk=100"}, {"2.0", "hp=300/300 atk=120 shield=-1"}}},
};

class DefenceSkillsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(DefenceSkillsTest, Runs) { RunSkillCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, DefenceSkillsTest, ::testing::ValuesIn(kCases));

}  // namespace
