#pragma once

#include "cardbattle/battle/CardList.h"
#include "cardbattle/skill/PrototypeSkill.h"

namespace cardbattle {

// Base of the active skills (prototypes below 200): they run in their owner's skill step, or once as summon
// skills. The protected helpers are the shared steps the active classes are made of.
class ActiveSkill : public PrototypeSkill {
 public:
  ActiveSkill() = default;
  void exec(CardBattle*) override {}
  ActiveSkill* AsActive() override { return this; }

 protected:
  // A definition, an owner and the class's parameters (else the class's line is logged).
  bool ReadyToRun() const;
  // With `random` set, n random enemy field cards; else the opposite card, or for n >= 2 the opposite card
  // and its two neighbours (nothing without an opposite card).
  CardList OppositeOrRandom(int n, int random);
  // Each target in order: magic damage of amount plus a roll 0..spread of its own.
  void MagicDamageEach(const CardList& targets, int amount, int spread);
  // Magic damage; when it lands (a result of 0 or more) the affliction on a chance.
  void DamageThenAfflict(Card* target, int amount, int percent, int kind, int value);
  // The affliction on a chance, through the target's magic defences.
  void AfflictOnChance(Card* target, int percent, int kind, int value = 1);
  // Effect code 0 to the targets, then each in order: the affliction (value 1) on a chance.
  void AfflictEach(const CardList& targets, int percent, int kind);
  // Effect code 0 from the owner to itself, then the one-turn attack bonus.
  void GrantAttackBonus(int amount);
  // Effect code 0 to the targets, then every target that allows magic loses `amount` attack.
  void LowerAttackEach(const CardList& targets, int amount);
  // The execution: A [owner], E [target], then the target dies unless it resists magic.
  void ExecuteCard(Card* target);
  // A hand card of the side: rule 0 the fastest, 1 the slowest, anything else a random one.
  static Card* ChooseHandCard(CardBattlePlayer* side, int rule);
  // A die of 1..6 from one mapped read.
  int RollDie();

  // Whole bodies that two classes share.
  // The affliction (value 1) on chance p0 on the opposite-or-random(p1, p2) cards.
  void ExecAfflictOppositeOrRandom(int kind);
  // On chance p0, p2 cards of one side gain (own side) or lose (enemy side) a die times p1 attack for the
  // battle; the die is posted with `dieEvent`.
  void ExecAttackByDie(bool enemy, int dieEvent);
  // p0 attack for the battle per card in the dead pile of one side.
  void ExecPowerUpByDeadPile(bool enemy);
};

}  // namespace cardbattle
