/*
 * Once AcceptTrigger lets the caster's magic through to this skill, success is certain; the run
 * merely shows the effect on the owner.
 */
#include "cardbattle/skill/passive/PassiveSkillAntiMagic.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillAntiMagic::onTrigger(Card* caster) {
  if (!AcceptTrigger(caster)) return;
  m_pending.push_back(m_owner);
  m_success = true;
}

void PassiveSkillAntiMagic::exec(CardBattle* battle) {
  if (BeginExec(battle)) GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
}

}  // namespace cardbattle
