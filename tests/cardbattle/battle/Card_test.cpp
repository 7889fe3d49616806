/*
 * Drives cards through a small real battle and checks their attributes, skills, phases, damage,
 * afflictions and triggers. The fixture loads the tables, starts a battle and fields three cards a
 * side; a test then attaches scripted skills, which count their calls and can be told to succeed
 * or fail. Damage may land at once or wait in a queue of the battle, so tests of delayed effects
 * step the battle before they look at the result. Events are compared by type number and order,
 * which pins down when a step happens as well as its outcome.
 */
#include "cardbattle/battle/Card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "cardbattle/skill/SkillFactory.h"
#include "support/BattleTables.h"
#include "support/BattleTestKit.h"
#include "support/LogCapture.h"

using namespace cardbattle;
using namespace testsupport;

namespace {

// The values are template parameters so that each instance is a plain function without arguments,
// whose address can be handed to ScopedSkillMaker.
template <int Prototype, int Order>
PrototypeSkill* MakeOrdered() {
  return new ScriptedActive(Prototype, Order);
}

// The tables must be loaded before the battle is made, and the battle started before cards are put
// on the field. The sums in the tests begin with cards of 300 HP and 100 attack and players of
// 1000 HP.
class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadBattleTables();
    m_battle = MakeBattle({1, 1, 1}, {1, 1, 1}, {50});
    m_battle->Start();
    m_battle->m_turn = 3;
    PutOnField(m_battle->m_player1, 3);
    PutOnField(m_battle->m_player2, 3);
  }
  // The index is a field position from 0 to 2 and is not checked. The card is looked up anew at
  // each call, so tests that follow one through its death keep the pointer in a local.
  Card* Own(int i) { return m_battle->m_player1->m_field[static_cast<size_t>(i)]; }
  Card* Enemy(int i) { return m_battle->m_player2->m_field[static_cast<size_t>(i)]; }
  // Steps the battle until its queues are empty.
  void Drain() {
    // A step may fill a queue that was empty before, so all four are looked at again before the
    // next one. There is no limit on the steps: an entry that never leaves its queue would hang
    // the test.
    while (!m_battle->m_passiveQueue.empty() || !m_battle->m_damageTemps.empty() ||
           !m_battle->m_movingCards.empty() || !m_battle->m_summonQueue.empty()) {
      m_battle->ExecTurn();
    }
  }

  std::unique_ptr<CardBattle> m_battle;
};

TEST_F(CardTest, AttributesFromTheDefinition) {
  CardInfo record;
  record.m_CardID = 2;  // AT 120.9, APL 5.7, HP 300.5, HPL 10.2
  record.m_Level = 10;
  record.m_Stars = 1;
  record.m_Attack = 9999;
  Card card(record);
  // Level 10 adds nine growths: 120 + 9 * 5 = 165. Adding the fractions first would give 120.9 +
  // 51.3 = 172. HP likewise gives 390, not 392.
  EXPECT_EQ(card.m_baseAttack, 120 + 9 * 5) << "each definition value is truncated on its own";
  EXPECT_EQ(card.m_baseHp, 300 + 9 * 10);
  EXPECT_EQ(card.m_attack, card.m_baseAttack) << "the record's own attack is not used";
  EXPECT_EQ(card.m_wait, 2);
  EXPECT_EQ(card.m_faction, 1);
  EXPECT_STREQ(card.m_name, "Archer");

  Card plain(2, 10, 1);
  EXPECT_EQ(plain.m_baseAttack, 120) << "made from id, level and stars: no growth";
  EXPECT_EQ(plain.m_recordLevel, 0);

  // The capture has to exist before the card is made, since the constructor writes the message. An
  // unknown id still yields a usable card, with id 0 and an empty name.
  LogCapture log;
  record.m_CardID = 300;
  Card missing(record);
  EXPECT_EQ(missing.m_cardId, 0);
  EXPECT_STREQ(missing.m_name, "");
  EXPECT_TRUE(log.contains("Card constuctor error"));
}

TEST_F(CardTest, SkillsRunInKeyOrderAndEqualKeysKeepTheirOrder) {
  // The makers must be in place before the card is constructed, because the constructor creates
  // its skills. The keys are 5, 5, -1 and -10; the last belongs to the temporary skill added
  // later.
  ScopedSkillMaker first(1, &MakeOrdered<1, 5>);
  ScopedSkillMaker second(203, &MakeOrdered<203, 5>);
  ScopedSkillMaker third(206, &MakeOrdered<206, -1>);
  ScopedSkillMaker fourth(231, &MakeOrdered<231, -10>);
  CardInfo record;
  record.m_CardID = 3;
  record.m_Level = 1;
  record.m_Stars = 3;            // stage 3: skills 11 (prototype 1) and 21 (prototype 203)
  record.m_inscriptionId = 31;   // prototype 206, added last
  Card card(record);
  std::vector<int> order;
  for (PrototypeSkill* skill : card.m_skills) order.push_back(skill->m_prototype);
  // Key -1 moves to the front although it was added last; the two skills with key 5 stay in the
  // order they were added.
  EXPECT_EQ(order, (std::vector<int>{206, 1, 203}));
  EXPECT_EQ(card.m_skills[1]->m_info->m_id, 11);
  EXPECT_EQ(card.m_skills[1]->m_params, (std::vector<int>{10, 5, 1, 100}));

  // Starting from 2 shows that adding the skill is what puts the cursor back to 0. Without that,
  // the new first skill would be passed over.
  card.m_skillCursor = 2;
  card.AddTempSkill(41, 77, 0);  // prototype 231, key -10
  ASSERT_EQ(card.m_skills.front()->m_prototype, 231) << "a temporary skill with a smaller key runs first";
  EXPECT_TRUE(card.m_skills.front()->m_isTemp);
  EXPECT_EQ(card.m_skills.front()->m_params, std::vector<int>{77});
  EXPECT_EQ(card.m_skillCursor, 0u);
  EXPECT_TRUE(card.m_hasTempSkills);
  LogCapture log;
  // A refused temporary skill is logged and not added: the count stays at three own skills plus
  // one temporary.
  card.AddTempSkill(41, 1, 1);
  EXPECT_TRUE(log.contains("AddTempSkill Param error"));
  EXPECT_EQ(card.m_skills.size(), 4u);
  card.RemoveTempSkills();
  EXPECT_EQ(card.m_skills.size(), 3u);
  EXPECT_FALSE(card.m_hasTempSkills);
}

TEST_F(CardTest, PassivePrototypesSetCardFlags) {
  // The game's own classes: the flags come from the prototypes, whatever the classes do.
  CardInfo record;
  record.m_CardID = 8;
  record.m_Level = 1;
  Card card(record);
  EXPECT_EQ(card.m_fakeDieCount, 2);
  EXPECT_EQ(card.m_fakeDieLeft, 2);
  EXPECT_EQ(card.m_percentBase, 500);
  EXPECT_TRUE(card.m_reactsToDeaths);
  EXPECT_TRUE(card.m_coversWall);
  EXPECT_TRUE(card.m_mustHit);
  EXPECT_TRUE(card.m_ignoreReduce);
}

// The first call passes over skills and attack and stops at the end step. The second takes 30 from
// 300 HP, and the third lets the stun run out. The tick therefore comes before the expiry, as the
// event order 44, 12 shows.
TEST_F(CardTest, StunnedCardSkipsSkillsAndAttackButTicks) {
  Card* card = Own(0);
  auto* skill = Attach(card, new ScriptedActive(40));
  card->ReceiveAffliction(CardAffliction::E_STUN, 1);
  card->ReceiveAffliction(CardAffliction::E_POISON, 30);
  EventRecorder events;
  EXPECT_FALSE(card->execBattlePhase(m_battle.get()));
  EXPECT_EQ(card->m_step, Card::E_STEP_END);
  EXPECT_FALSE(card->execBattlePhase(m_battle.get()));  // poison tick
  EXPECT_EQ(card->m_hp, 270);
  EXPECT_TRUE(card->execBattlePhase(m_battle.get()));   // expiry; the phase is complete
  EXPECT_EQ(skill->m_execs, 0);
  EXPECT_EQ(events.types(), (std::vector<int>{44, 12}));
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_STUN), 0) << "gone after the card's end step";
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_POISON), 30) << "poison stays";
}

// One call does one piece of work. The first runs a skill, the second finds nothing left that may
// run and moves on to the attack step, the third attacks and the fourth ends the phase.
TEST_F(CardTest, PhaseRunsSkillsAttackAndEnd) {
  Card* card = Own(1);
  auto* first = Attach(card, new ScriptedActive(40));
  auto* magic = Attach(card, new ScriptedActive(1, 0, true));
  auto* summon = Attach(card, new ScriptedActive(2));
  summon->m_isSummon = true;
  card->ReceiveAffliction(CardAffliction::E_NO_MAGIC, 1);
  EventRecorder events;
  card->execBattlePhase(m_battle.get());
  EXPECT_EQ(first->m_execs, 1) << "one skill per call";
  card->execBattlePhase(m_battle.get());
  EXPECT_EQ(magic->m_execs, 0) << "no-magic blocks magic skills; summon skills never run here";
  EXPECT_EQ(summon->m_execs, 0);
  EXPECT_EQ(card->m_step, Card::E_STEP_ATTACK);
  card->execBattlePhase(m_battle.get());
  EXPECT_EQ(events.types(), std::vector<int>{11});
  EXPECT_EQ(Enemy(1)->m_hp, 200);
  // Added after the attack, so the enemy's loss above is the plain 100. The fourth call must clear
  // the bonus and return the step to skills, ready for the card's next phase.
  card->AddAttackBonusOneTurn(5);
  card->execBattlePhase(m_battle.get());
  EXPECT_EQ(card->m_attackBonus, 0) << "the one-turn bonus ends with the phase";
  EXPECT_EQ(events.types(), (std::vector<int>{11, 12, 13})) << "no-magic expired (12), bonus cleared (13)";
  EXPECT_EQ(card->m_step, Card::E_STEP_SKILLS);
}

// The attacker and the emptied place share index 2. With no card to hit, the 100 attack goes to
// the opposing player: 1000 - 100 = 900.
TEST_F(CardTest, NothingOppositeHitsTheWall) {
  Card* card = Own(2);
  m_battle->m_player2->DieCard(Enemy(2));
  EventRecorder events;
  card->m_step = Card::E_STEP_ATTACK;
  card->execBattlePhase(m_battle.get());
  EXPECT_EQ(events.types(), std::vector<int>{0});
  EXPECT_EQ(events.m_events[0].source, card);
  EXPECT_EQ(m_battle->m_player2->m_hp, 900);
}

TEST_F(CardTest, ShieldAbsorbsBeforeTheCard) {
  Card* target = Enemy(0);
  Card* attacker = Own(0);
  // With a shield of 30, an attack of 20 leaves 10 and returns 0. An attack of 50 lets 20 through
  // to the card, and the shield is stored as 30 - 50 = -20, so code reading it must not assume
  // zero is the lowest value.
  target->setShield(30);
  attacker->m_attack = 20;
  EXPECT_EQ(target->DuringReceiveNormalDamage(attacker), 0);
  EXPECT_EQ(target->m_shield, 10);
  EXPECT_EQ(target->m_hp, 300);
  target->m_shield = 30;
  attacker->m_attack = 50;
  EXPECT_EQ(target->DuringReceiveNormalDamage(attacker), 20);
  EXPECT_EQ(target->m_shield, -20) << "treated as none";
  EXPECT_EQ(target->m_hp, 280);

  target->setShield(40);
  EXPECT_EQ(target->m_shield, 40);
  target->setShield(10);
  EXPECT_EQ(target->m_shield, 40) << "a smaller shield of the same half-turn does not replace it";
  m_battle->m_turn = 4;
  target->setShield(10);
  EXPECT_EQ(target->m_shield, 10) << "one from an earlier half-turn is replaced";
  // The shield was set in half-turn 4, so the end step in half-turn 5 is a later one and clears
  // it.
  m_battle->m_turn = 5;
  target->execNoEffectAffliction(m_battle.get());
  EXPECT_EQ(target->m_shield, 0) << "it lasts until the card's end step in a later half-turn";
}

TEST_F(CardTest, FakeDeathKeepsTheCardAtOneHp) {
  Card* card = Own(0);
  auto* fake = Attach(card, new ScriptedPassive(338, PassiveSkill::E_TRIGGER_LETHAL, -500));
  // The count goes down only when the fake death is granted, so it stops at 0 and the next lethal
  // hit is refused.
  fake->m_onTrigger = [](ScriptedPassive& skill, Card*) {
    skill.m_success = skill.m_owner->m_fakeDieLeft > 0;
    if (skill.m_success) --skill.m_owner->m_fakeDieLeft;
  };
  // Both numbers are set by hand: the hook uses up m_fakeDieLeft, and ResetAttribute later refills
  // it to m_fakeDieCount.
  card->m_fakeDieCount = card->m_fakeDieLeft = 1;
  EXPECT_EQ(card->ReceiveDamage(500), 300);
  EXPECT_EQ(card->m_hp, 1);
  EXPECT_TRUE(card->m_isFakeDead);
  EXPECT_EQ(card->ReceiveDamage(500), 0) << "again this turn: 1 HP, old HP - 1 dealt";
  EXPECT_EQ(card->m_hp, 1);
  EXPECT_EQ(fake->m_triggers, 1);
  // This check ends the fake-dead state. Without it the next hit would again deal 0 and leave the
  // card at 1 HP; with it the hit takes that last point and the card dies.
  m_battle->m_player1->CheckCardOnField();
  EXPECT_EQ(card->ReceiveDamage(500), 1);
  EXPECT_EQ(card->m_state, Card::E_DEAD) << "no fake death left";
  card->ResetAttribute();
  EXPECT_EQ(card->m_fakeDieLeft, 1) << "a reset restores them";
}

// Three attacks separate the attacker's two hooks. A dodge reaches neither, a block reaches the
// landed hook alone with -1 for no damage, and a plain hit reaches both. The counters are never
// reset, so later numbers include earlier attacks.
TEST_F(CardTest, DodgedAndBlockedAttacks) {
  Card* attacker = Own(0);
  auto* dealt = Attach(attacker, new ScriptedPassive(250, PassiveSkill::E_TRIGGER_ATTACK_DAMAGED));
  auto* landed = Attach(attacker, new ScriptedPassive(252, PassiveSkill::E_TRIGGER_ATTACK_LANDED));
  auto* dodge = Attach(Enemy(0), new ScriptedPassive(203, PassiveSkill::E_TRIGGER_ATTACKED, -100));
  attacker->DoAttackCard(Enemy(0));
  EXPECT_EQ(dodge->m_value, 100) << "the attacked card's passive sees the attack";
  EXPECT_EQ(dealt->m_triggers + landed->m_triggers, 0) << "a dodged attack triggers neither";
  EXPECT_EQ(Enemy(0)->m_hp, 300);

  Attach(Enemy(1), new ScriptedPassive(330, PassiveSkill::E_TRIGGER_ATTACKED));
  attacker->DoAttackCard(Enemy(1));
  EXPECT_EQ(dealt->m_triggers, 0);
  EXPECT_EQ(landed->m_triggers, 1) << "blocked but not dodged";
  EXPECT_EQ(landed->m_value, -1);

  attacker->DoAttackCard(Enemy(2));
  EXPECT_EQ(dealt->m_triggers, 1);
  EXPECT_EQ(dealt->m_value, 100);
  EXPECT_EQ(dealt->m_damages, std::vector<int>{100});
  EXPECT_EQ(landed->m_triggers, 2);

  Enemy(2)->ReceiveAffliction(CardAffliction::E_NO_PASSIVE, 1);
  attacker->ReceiveAffliction(CardAffliction::E_NO_PASSIVE, 1);
  attacker->DoAttackCard(Enemy(2));
  EXPECT_EQ(dealt->m_triggers, 1) << "no passive: the attacker's hooks are silent";
}

// The guard turns 100 into 30, and that remainder is queued instead of being taken from the card.
// HP and the attacker's hook change together in ExecTurn, so code that reads HP right after the
// attack still sees 300.
TEST_F(CardTest, ProtectionDelaysTheDamage) {
  Card* attacker = Own(0);
  Card* target = Enemy(0);
  auto* dealt = Attach(attacker, new ScriptedPassive(250, PassiveSkill::E_TRIGGER_ATTACK_DAMAGED));
  auto* guard = Attach(target, new ScriptedProtect(206, PassiveSkill::E_TRIGGER_NORMAL_PROTECT,
                                                   [](int damage) { return damage - 70; }));
  EventRecorder events;
  attacker->DoAttackCard(target);
  EXPECT_EQ(guard->m_execs, 1) << "runs inside the hit";
  EXPECT_EQ(target->m_hp, 300) << "the damage waits";
  EXPECT_EQ(dealt->m_triggers, 0);
  ASSERT_EQ(m_battle->m_damageTemps.size(), 1u);
  EXPECT_EQ(m_battle->m_damageTemps.front().m_damage, 30);
  m_battle->ExecTurn();
  EXPECT_EQ(target->m_hp, 270);
  EXPECT_EQ(dealt->m_triggers, 1) << "the attacker hears of it when the damage lands";
  EXPECT_EQ(dealt->m_value, 30);
  EXPECT_EQ(events.types(), (std::vector<int>{11, 12}));
}

TEST_F(CardTest, CoverTakesTheHit) {
  Card* target = Enemy(1);
  auto* cover = Attach(target, new ScriptedPassive(220, PassiveSkill::E_TRIGGER_NORMAL_DAMAGED));
  // The value the hook leaves behind becomes the result of the hit, here 42 instead of 100, while
  // the card loses nothing. A cover that fails leaves the normal path: 300 - 100 = 200.
  cover->m_onTrigger = [](ScriptedPassive& skill, Card*) { skill.m_value = 42; };
  EXPECT_EQ(target->ReceiveNormalDamage(Own(1), 100), 42);
  EXPECT_EQ(target->m_hp, 300);
  cover->m_succeeds = false;
  EXPECT_EQ(target->ReceiveNormalDamage(Own(1), 100), 100);
  EXPECT_EQ(target->m_hp, 200);
}

// The last passive consulted decides. For damage magic, 231 comes after 230, so its failure lets
// the spell through although 230 succeeded. For other magic 231 is not asked, which leaves the
// refusal of 230 standing and its own count at 1.
TEST_F(CardTest, MagicPipeline) {
  Card* card = Enemy(0);
  auto* antiMagic = Attach(card, new ScriptedPassive(230, PassiveSkill::E_TRIGGER_MAGIC_TARGETED));
  auto* magicDodge = Attach(card, new ScriptedPassive(231, PassiveSkill::E_TRIGGER_MAGIC_TARGETED));
  magicDodge->m_succeeds = false;
  EXPECT_TRUE(card->CheckCanBeMagic(Own(0), 50)) << "the last consulted (231) failed";
  EXPECT_EQ(antiMagic->m_triggers, 1);
  EXPECT_FALSE(card->CheckCanBeMagic(nullptr, -1)) << "for non-damage magic only 230 and 240 are asked";
  EXPECT_EQ(magicDodge->m_triggers, 1);
  card->BeginReceiveAffliction(CardAffliction::E_STUN, 1);
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_STUN), 0) << "refused by anti-magic";

  Card* plain = Enemy(1);
  EXPECT_EQ(plain->BeginReceiveMagicDamage(Own(0), 80), 80);
  EXPECT_EQ(plain->m_hp, 220);
  // Stealth is tested with passives switched off, so it cannot depend on them. The refusal is -1,
  // which callers can tell apart from 0, the answer when damage is merely delayed.
  plain->ReceiveAffliction(CardAffliction::E_NO_PASSIVE, 1);
  plain->m_stealth = 1;
  EXPECT_EQ(plain->BeginReceiveMagicDamage(Own(0), 80), -1) << "stealth beats everything";
  plain->m_stealth = 0;
  EXPECT_EQ(plain->BeginReceiveMagicDamagePercent(nullptr, 10), 30) << "10 % of the maximum";

  Card* guarded = Enemy(2);
  // Half of 80 waits in the queue as magic damage. The call itself returns 0, and HP falls from
  // 300 to 260 once the queues are drained.
  Attach(guarded, new ScriptedProtect(233, PassiveSkill::E_TRIGGER_MAGIC_PROTECT, [](int d) { return d / 2; }));
  EXPECT_EQ(guarded->BeginReceiveMagicDamage(Own(0), 80), 0);
  ASSERT_EQ(m_battle->m_damageTemps.size(), 1u);
  EXPECT_EQ(m_battle->m_damageTemps.front().m_type, CardDamageTemp::E_MAGIC);
  EXPECT_EQ(m_battle->m_damageTemps.front().m_damage, 40);
  Drain();
  EXPECT_EQ(guarded->m_hp, 260);
}

TEST_F(CardTest, ExecutionHealingAndMaximumHp) {
  Card* card = Own(0);
  // A non-zero percent base replaces the maximum HP in percentage damage: 10 % of 500 is 50, where
  // 10 % of the card's 300 would be 30.
  card->m_percentBase = 500;
  EXPECT_EQ(card->ReceiveDamageExcute(), 0);
  EXPECT_EQ(card->m_hp, 300) << "percent defence makes the card immune";
  EXPECT_EQ(card->ReceiveDamagePercent(10), 50) << "10 % of the percent base";
  card->m_percentBase = 0;

  card->ReceiveAffliction(CardAffliction::E_WOUND, 40);
  card->m_hp = 200;
  card->ReceiveHeal(100);
  EXPECT_EQ(card->m_hp, 260) << "a 40 % wound takes 40 of the 100";
  // The wound still cuts this heal to 60, which would make 320, so the cap decides.
  card->ReceiveHeal(100);
  EXPECT_EQ(card->m_hp, 300) << "capped at the maximum";
  card->m_hp = 100;
  // Raising the maximum raises current HP by the same 50. Lowering it by 400 from 350 stops at 0
  // instead of going to -50.
  card->HpMaxChange(50);
  EXPECT_EQ(card->m_maxHp, 350);
  EXPECT_EQ(card->m_hp, 150);
  card->HpMaxChange(-400);
  EXPECT_EQ(card->m_maxHp, 0);
  EXPECT_EQ(card->m_state, Card::E_DEAD) << "a card on the field dies of it";

  EXPECT_EQ(Own(1)->ReceiveDamageExcute(), 300);
  EXPECT_EQ(Own(1)->m_state, Card::E_DEAD);
}

TEST_F(CardTest, AfflictionRules) {
  Card* inDeck = m_battle->m_player1->m_allCards.front();
  CardInfo record;
  record.m_CardID = 1;
  Card loose(record);
  loose.ReceiveAffliction(CardAffliction::E_CURSE, 1);
  loose.ReceiveAffliction(CardAffliction::E_STUN, 1);
  EXPECT_EQ(loose.GetAffliction(CardAffliction::E_CURSE), 1) << "a curse reaches a card off the field";
  EXPECT_EQ(loose.GetAffliction(CardAffliction::E_STUN), 0);

  Card* card = Own(0);
  (void)inDeck;
  // A poison replaces the one already there only if it is stronger: 40 leaves the 60 alone, 80
  // takes its place.
  card->ReceiveAffliction(CardAffliction::E_POISON, 60);
  card->ReceiveAffliction(CardAffliction::E_POISON, 40);
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_POISON), 60);
  card->ReceiveAffliction(CardAffliction::E_POISON, 80);
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_POISON), 80);
  // Kinds on both sides of the valid range must be ignored by adding, reading and removing alike,
  // since a kind selects a slot of the card.
  for (int kind : {-1, 9, 100}) {
    card->ReceiveAffliction(kind, 5);
    EXPECT_EQ(card->GetAffliction(kind), 0) << kind;
    EXPECT_FALSE(card->RemoveAffliction(kind)) << kind;
  }
  EXPECT_EQ(CardAffliction::createAffliction(9, 1, card), nullptr);
  EXPECT_TRUE(card->RemoveAffliction(CardAffliction::E_POISON));
  EXPECT_FALSE(card->IsAfflicted());

  card->ReceiveAffliction(CardAffliction::E_CURSE, 1);
  card->ReceiveAffliction(CardAffliction::E_NO_ATTACK, 1);
  m_battle->m_player1->DieCard(card);
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_CURSE), 1) << "the curse stays through death";
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_NO_ATTACK), 0);
}

// The card keeps a mark of the slots that hold an affliction; through every way they fill and empty it must
// agree with the slots themselves, or the end step would skip a tick.
TEST_F(CardTest, TheAfflictedMarkFollowsTheSlots) {
  Card* card = Own(0);
  using Kind = CardAffliction::Kind;
  // The steps run in sequence on one card, and each builds on the state left by those before: the
  // stun can run out only because an earlier step placed it. Insert or reorder steps with that in
  // mind.
  struct Step {
    const char* name;
    std::function<void()> change;
  } steps[] = {
      {"none", [] {}},
      {"stun", [&] { card->ReceiveAffliction(Kind::E_STUN, 1); }},
      {"poison too", [&] { card->ReceiveAffliction(Kind::E_POISON, 30); }},
      {"stronger poison", [&] { card->ReceiveAffliction(Kind::E_POISON, 50); }},
      {"a kind outside the slots", [&] { card->ReceiveAffliction(9, 1); }},
      {"the stun runs out in the end step", [&] { card->execNoEffectAffliction(m_battle.get()); }},
      {"poison removed", [&] { card->RemoveAffliction(Kind::E_POISON); }},
      {"removed again", [&] { card->RemoveAffliction(Kind::E_POISON); }},
      {"curse and no attack",
       [&] {
         card->ReceiveAffliction(Kind::E_CURSE, 1);
         card->ReceiveAffliction(Kind::E_NO_ATTACK, 1);
       }},
      {"death keeps the curse", [&] { m_battle->m_player1->DieCard(card); }},
      {"refused off the field", [&] { card->ReceiveAffliction(Kind::E_STUN, 1); }},
      {"all removed", [&] { card->RemoveAfflictionAll(); }},
      {"a curse off the field", [&] { card->ReceiveAffliction(Kind::E_CURSE, 1); }},
      {"reset", [&] { card->ResetAttribute(); }},
  };
  for (const Step& step : steps) {
    step.change();
    // The expected answer is worked out from the slots themselves, so it does not share the mark
    // it is checking.
    bool slotsHoldOne = std::any_of(std::begin(card->m_afflictions), std::end(card->m_afflictions),
                                    [](const CardAffliction* affliction) { return affliction != nullptr; });
    EXPECT_EQ(card->IsAfflicted(), slotsHoldOne) << step.name;
  }
}

// The value packs damage and countdown together: 302 is 3 damage with a count of 2. The first call
// leaves 301, and by the third the bomb has gone off, taking 3 from each of the three cards.
TEST_F(CardTest, BombCountsDownThenHitsTheCardAndItsNeighbours) {
  Card* card = Own(1);
  card->ReceiveAffliction(CardAffliction::E_BOMB, 302);
  EventRecorder events;
  // The cursor goes back to the first slot before each call, so that each one starts a new pass
  // over the afflictions.
  card->m_afflictionCursor = 0;
  card->execEffectAffliction(m_battle.get());
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_BOMB), 301);
  card->m_afflictionCursor = 0;
  card->execEffectAffliction(m_battle.get());
  card->m_afflictionCursor = 0;
  card->execEffectAffliction(m_battle.get());
  EXPECT_EQ(card->GetAffliction(CardAffliction::E_BOMB), 0) << "it expired";
  ASSERT_EQ(events.m_events.size(), 1u);
  EXPECT_EQ(events.m_events[0].type, 41);
  EXPECT_EQ(events.m_events[0].targets, (std::vector<Card*>{Own(1), Own(0), Own(2)}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Own(i)->m_hp, 297);
}

// The death removes the card's afflictions while one of them is still running its tick. They are
// therefore retired and released in a later step of the battle; destroying them at once would
// leave the tick working on a dead object.
TEST_F(CardTest, FireTickThatKillsItsCardFinishesFirst) {
  Card* card = Own(0);
  card->m_hp = 10;
  card->ReceiveAffliction(CardAffliction::E_FIRE, 50);
  card->ReceiveAffliction(CardAffliction::E_BOMB, 1000);  // explodes at once for 10
  EventRecorder events;
  card->m_step = Card::E_STEP_END;
  card->execBattlePhase(m_battle.get());  // the fire tick kills the card and removes its afflictions
  EXPECT_EQ(card->m_state, Card::E_DEAD);
  EXPECT_EQ(events.types(), std::vector<int>{41}) << "the tick's event comes first";
  EXPECT_FALSE(card->IsAfflicted());
  card->execBattlePhase(m_battle.get());
  m_battle->ExecTurn();  // the death is announced; retired afflictions are released
  // The death is announced once, even though the card's phase was run again before the battle
  // stepped.
  EXPECT_EQ(events.count(14), 1);
}

TEST_F(CardTest, MagicSkillChoiceWithAnEmptyTable) {
  // Without values the random source yields -1, and the choice must still fall on one of the two
  // eligible skills. Which one is left open here; the single value set further down fixes it to
  // the first.
  m_battle->m_randInfo.m_values.clear();
  Card* card = Own(0);
  EXPECT_EQ(card->chooseOneMagicSkill(m_battle.get()), nullptr);
  auto* a = Attach(card, new ScriptedActive(1, 0, true));
  Attach(card, new ScriptedActive(2, 0, true));
  Attach(card, new ScriptedActive(65, 0, true));  // copy skill: never chosen
  PrototypeSkill* chosen = card->chooseOneMagicSkill(m_battle.get());
  ASSERT_NE(chosen, nullptr) << "the mapped -1 of an empty table is read unsigned, never as index -1";
  EXPECT_NE(chosen->m_prototype, 65);
  m_battle->m_randInfo.m_values = {1};
  EXPECT_EQ(card->chooseOneMagicSkill(m_battle.get()), a);
}

TEST_F(CardTest, DeathTriggersAndWallCover) {
  Card* watcher = Own(0);
  auto* onDeath = Attach(watcher, new ScriptedPassive(341, PassiveSkill::E_TRIGGER_OTHER_DIED));
  // The flags decide which trigger list a card joins on entering the field. These cards were
  // fielded before the flags were set, so OnGotoField is called again by hand.
  watcher->m_reactsToDeaths = true;
  auto* wall = Attach(Own(1), new ScriptedPassive(342, PassiveSkill::E_TRIGGER_WALL_DAMAGED));
  Own(1)->m_coversWall = true;
  watcher->OnGotoField();
  Own(1)->OnGotoField();
  Own(1)->OnGotoField();
  EXPECT_EQ(m_battle->m_dieTriggerCards.size(), 1u);
  EXPECT_EQ(m_battle->m_wallTriggerCards.size(), 1u) << "a card joins a trigger list once";

  m_battle->m_player2->DieCard(Enemy(0));
  // The watcher is not told inside DieCard; its trigger waits in a queue until the battle is
  // stepped.
  Drain();
  EXPECT_EQ(onDeath->m_triggers, 1);
  EXPECT_EQ(onDeath->m_triggerCard, m_battle->m_player2->m_dead.front());

  EXPECT_EQ(m_battle->m_player1->PlayerReceiveDamage(70), -1) << "the cover takes the wall's damage";
  EXPECT_EQ(m_battle->m_player1->m_hp, 1000);
  EXPECT_EQ(wall->m_value, 70);
  wall->m_succeeds = false;
  EXPECT_EQ(m_battle->m_player1->PlayerReceiveDamage(70), 70);
  // If a dead card stayed in the list, it would still be asked to cover the wall.
  m_battle->m_player1->DieCard(Own(1));
  EXPECT_TRUE(m_battle->m_wallTriggerCards.empty()) << "leaving the field leaves the lists";
}

}  // namespace
