/*
 * Notes at trigger time whether the owner is on the field, so that an aura class can tell applying
 * from removing.
 */
#include "cardbattle/skill/PassiveSkillAura.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void PassiveSkillAura::onTrigger(Card* card) {
  PassiveSkill::onTrigger(card);
  // Without an owner the aura counts as being removed.
  m_isAdding = m_owner != nullptr && m_owner->IsOnField();
}

}  // namespace cardbattle
