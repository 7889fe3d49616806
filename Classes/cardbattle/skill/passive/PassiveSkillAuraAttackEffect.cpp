/*
 * Registers the aura with the owner's side or removes it, as m_isAdding says, and tells which
 * positions it reaches.
 */
#include "cardbattle/skill/passive/PassiveSkillAuraAttackEffect.h"

#include <cstdint>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

void PassiveSkillAuraAttackEffect::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount()) return;
  if (m_isAdding) {
    OwnSide()->AttackEffectAuraAdd(this);
  } else {
    OwnSide()->AttackEffectAuraRemove(this);
  }
}

bool PassiveSkillAuraAttackEffect::checkPositionInAura(Card* card) {
  if (!HasClassParams() || card == nullptr) return false;
  int64_t own = m_owner->m_position;
  int64_t other = card->m_position;
  if (own >= 0 && other >= 0 && Param(kWholeField) != 0) return true;
  // Reach is one slot either way: an owner at 2 covers 1 to 3. The 64-bit values keep the sums
  // from overflowing.
  return other >= own - 1 && other <= own + 1;
}

}  // namespace cardbattle
