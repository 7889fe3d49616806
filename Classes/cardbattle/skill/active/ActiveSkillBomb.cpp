/*
 * Chooses random enemy cards, posts one effect for them all, then tries to afflict each with a
 * bomb on its own chance.
 */
#include "cardbattle/skill/active/ActiveSkillBomb.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillBomb::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = EnemySide()->ChooseCardsInField(Param(kCount), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  // Damage and countdown share one number: damage 30 and countdown 2 give 3002. The remainder
  // keeps the countdown from spilling into the damage digits.
  int bomb = Add32(Mul32(Param(kDamage), 100), Param(kCountdown) % 100);
  for (Card* target : targets) {
    // A card that already carries a bomb keeps it unchanged.
    if (target->m_afflictions[CardAffliction::E_BOMB] == nullptr) {
      AfflictOnChance(target, Param(kChance), CardAffliction::E_BOMB, bomb);
    }
  }
}

}  // namespace cardbattle
