/*
 * The trigger rolls and announces the skill at once; exec then deals m_value to the owner as
 * divine damage without a source, if it is still on the field.
 */
#include "cardbattle/skill/passive/PassiveSkillWallCover.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillWallCover::onTrigger(Card* source) {
  if (!AcceptTrigger(source)) return;
  m_success = Chance(Param(kChance));
  if (m_success) PostActive(m_owner);
}

void PassiveSkillWallCover::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !m_success || !m_owner->IsOnField()) return;
  GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
  m_owner->ReceiveDivineDamage(m_value, nullptr);
}

}  // namespace cardbattle
