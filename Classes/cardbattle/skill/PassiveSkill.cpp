/*
 * Holds the shared opening steps of passive skills: resetting the trigger state, starting the
 * execution, and handling the queued cards and damages that pass from onTrigger to exec.
 */
#include "cardbattle/skill/PassiveSkill.h"

#include "cardbattle/skill/SkillPrototypeInfo.h"

namespace cardbattle {

bool PassiveSkill::AcceptTrigger(Card* card) {
  // The qualified call runs the base reset even from a class that overrides onTrigger, without
  // calling back into that override.
  PassiveSkill::onTrigger(card);
  if (CheckParamCount()) return true;
  // Clears a success left over from an earlier trigger. When the parameters suffice m_success is
  // left as it was, so the calling class has to set it.
  m_success = false;
  return false;
}

bool PassiveSkill::BeginExec(CardBattle* battle) {
  // Marks the skill finished even when there is no owner. A class that needs more steps must set
  // m_finished back to false afterwards.
  PassiveSkill::exec(battle);
  return m_owner != nullptr;
}

void PassiveSkill::Collect(Card* card) {
  if (card != nullptr) m_pending.push_back(card);
}

// With 30 and 50 queued and m_value at 10, successive calls return 30, 50, and then 10 each time,
// as m_value is not used up.
int PassiveSkill::TakeFirstDamage() {
  if (m_damages.empty()) return m_value;
  int damage = m_damages.front();
  m_damages.pop_front();
  return damage;
}

}  // namespace cardbattle
