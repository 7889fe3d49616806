/*
 * Collects the caster at the trigger, then rolls in the run and returns the magic damage as divine
 * damage from the owner.
 */
#include "cardbattle/skill/passive/PassiveSkillMagicReflect.h"

#include <cstddef>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillMagicReflect::onTrigger(Card* caster) {
  PassiveSkill::onTrigger(caster);
  Collect(caster);
  m_success = caster != nullptr;
}

void PassiveSkillMagicReflect::exec(CardBattle* battle) {
  // No success condition: magic without a caster (a strategy's, a bomb's) rolls as well.
  if (!BeginExec(battle) || !CheckParamCount() || !Chance(Param(kChance)) || m_value <= 0) return;
  GameEventEffect::Post(EffectCode(0), m_owner, {m_owner});
  // With kPercent set, 80 damage at 50 reflects 40; otherwise 50 is reflected whatever the damage
  // was.
  int amount = Param(kPercent) != 0 ? MulDiv(m_value, Param(kAmount), 100) : Param(kAmount);
  // Reading the size on each pass keeps the loop valid if a reflected hit alters m_pending.
  for (size_t i = 0; i < m_pending.size(); ++i) m_pending[i]->ReceiveDivineDamage(amount, m_owner);
  GameEventEffect::Post(EffectCode(1), nullptr, m_pending);
}

}  // namespace cardbattle
