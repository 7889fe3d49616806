/*
 * Supplies the steps from which active skills are assembled: picking targets, testing chances,
 * posting effect events and changing cards. The whole-body methods run in a fixed pattern: check
 * readiness, find targets or a count, test the definition's conditions, then post events and apply
 * the change. Random values come from the owner's battle, so the order and number of Chance and
 * Roll calls is part of a skill's outcome, and moving one shifts the values that later calls get.
 * Most helpers use the owner unchecked and rely on ReadyToRun having passed first.
 */
#include "cardbattle/skill/ActiveSkill.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

// The parameter check comes last, so a skill without a definition or an owner fails silently and
// the short-list line is logged only for one that has both.
bool ActiveSkill::ReadyToRun() const { return m_info != nullptr && m_owner != nullptr && CheckParamCount(); }

CardList ActiveSkill::OppositeOrRandom(int n, int random) {
  CardBattlePlayer* own = OwnSide();
  return own != nullptr ? own->ChooseOppositeOrRamdomCards(n, random != 0, m_owner) : CardList();
}

void ActiveSkill::MagicDamageEach(const CardList& targets, int amount, int spread) {
  // The roll sits inside the loop, so each target gets its own value and the order of the targets
  // decides who gets which.
  for (Card* target : targets) target->BeginReceiveMagicDamage(m_owner, Add32(amount, Roll(spread)));
}

void ActiveSkill::DamageThenAfflict(Card* target, int amount, int percent, int kind, int value) {
  // The && keeps the chance from being rolled when the damage result is negative, so a blocked hit
  // uses up no random value.
  if (target->BeginReceiveMagicDamage(m_owner, amount) >= 0 && Chance(percent)) {
    target->BeginReceiveAffliction(kind, value);
  }
}

void ActiveSkill::AfflictOnChance(Card* target, int percent, int kind, int value) {
  // The chance is rolled before the target is asked to take the affliction, so the random value is
  // used up even if the target then resists.
  if (Chance(percent)) target->BeginReceiveAffliction(kind, value);
}

void ActiveSkill::AfflictEach(const CardList& targets, int percent, int kind) {
  // Posted once for the whole list before any chance is rolled, so targets whose chance fails are
  // still part of the effect event.
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) AfflictOnChance(target, percent, kind);
}

void ActiveSkill::GrantAttackBonus(int amount) {
  GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
  m_owner->AddAttackBonusOneTurn(amount);
}

void ActiveSkill::LowerAttackEach(const CardList& targets, int amount) {
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) {
    // The event above names every target, but a card that refuses magic keeps its attack.
    if (target->CheckCanBeMagic(nullptr, -1)) target->AttackChange(Neg32(amount));
  }
}

// Both events go out before the magic check, so they are posted even when the target resists and
// survives. The target must not be null.
void ActiveSkill::ExecuteCard(Card* target) {
  PostActive(m_owner);
  GameEventEffect::Post(EffectCode(), m_owner, {target});
  if (target->CheckCanBeMagic(nullptr, -1)) target->ReceiveDamageExcute();
}

Card* ActiveSkill::ChooseHandCard(CardBattlePlayer* side, int rule) {
  if (side == nullptr) return nullptr;
  if (rule == 0) return side->ChooseOneCardFastestInHand();
  if (rule == 1) return side->ChooseOneCardSlowestInHand();
  return side->ChooseOneCardInHand();
}

// Maps a value of 0..100 onto the die: 47 % 6 is 5, which gives 6, and 100 % 6 is 4, which gives
// 5. Without a battle Roll returns 0 and the die shows 1. The 101 inputs do not divide evenly by
// six, so 6 has 16 of them and the other faces 17 each.
int ActiveSkill::RollDie() { return Roll(100) % 6 + 1; }

void ActiveSkill::ExecAfflictOppositeOrRandom(int kind) {
  enum : size_t { kChance = 0, kCount = 1, kRandom = 2 };
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(kCount), Param(kRandom));
  // An empty target list returns before the conditions are tested, because a successful test can
  // post condition events. The chance is not rolled here but once per target in AfflictEach.
  if (targets.empty() || !checkskillCondition()) return;
  AfflictEach(targets, Param(kChance), kind);
}

void ActiveSkill::ExecAttackByDie(bool enemy, int dieEvent) {
  enum : size_t { kChance = 0, kAttackPerPip = 1, kCount = 2 };
  // One chance covers the whole skill. It is rolled before the cards are chosen, so a failure
  // picks no cards and throws no die.
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardList targets = (enemy ? EnemySide() : OwnSide())->ChooseCardsInField(Param(kCount), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  // Thrown only after the conditions hold, and once for all targets, so they share the same
  // change.
  int die = RollDie();
  PlayActive();
  GameEventEffect::Post(dieEvent, m_owner, targets, die);
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  // With a die of 4 and 30 attack per pip the change is 120: own cards get +120, enemy cards -120.
  int change = Mul32(die, Param(kAttackPerPip));
  for (Card* target : targets) target->AttackChange(enemy ? Neg32(change) : change);
}

void ActiveSkill::ExecPowerUpByDeadPile(bool enemy) {
  enum : size_t { kAttackPerDead = 0 };
  if (!ReadyToRun()) return;
  int dead = (enemy ? EnemySide() : OwnSide())->GetDiedCardAmount();
  // An empty dead pile ends the skill before the condition test can post anything. With 3 dead
  // cards and 20 attack per card the owner gains 60.
  if (dead < 1 || !checkskillCondition()) return;
  RaiseOwnAttack(m_owner, Mul32(dead, Param(kAttackPerDead)));
}

}  // namespace cardbattle
