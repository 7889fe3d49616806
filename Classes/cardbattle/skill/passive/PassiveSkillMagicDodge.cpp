/*
 * Settles the dodge in the trigger: the roll becomes m_success, and the effect is posted right
 * there if it succeeds.
 */
#include "cardbattle/skill/passive/PassiveSkillMagicDodge.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillMagicDodge::onTrigger(Card* caster) {
  if (!AcceptTrigger(caster)) return;
  m_pending.push_back(m_owner);
  m_success = Chance(Param(kChance));
  if (m_success) GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
}

}  // namespace cardbattle
