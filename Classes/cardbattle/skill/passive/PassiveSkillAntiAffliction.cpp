/*
 * An accepted trigger succeeds without a roll and records the owner as the card concerned; the run
 * just posts the effect on it.
 */
#include "cardbattle/skill/passive/PassiveSkillAntiAffliction.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillAntiAffliction::onTrigger(Card* caster) {
  if (!AcceptTrigger(caster)) return;
  m_pending.push_back(m_owner);
  m_success = true;
}

void PassiveSkillAntiAffliction::exec(CardBattle* battle) {
  if (BeginExec(battle)) GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
}

}  // namespace cardbattle
