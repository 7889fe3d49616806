/*
 * Queues the cards hit at the trigger and afflicts one of them per run, so several queued cards
 * need as many runs.
 */
#include "cardbattle/skill/passive/PassiveSkillAttackAffliction.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

PassiveSkillAttackAffliction::PassiveSkillAttackAffliction(int kind, bool valueFromParam, bool throughMagic)
    : m_kind(kind), m_valueFromParam(valueFromParam), m_throughMagic(throughMagic) {}

void PassiveSkillAttackAffliction::onTrigger(Card* target) {
  m_triggerCard = target;
  Collect(target);
  m_success = true;
}

void PassiveSkillAttackAffliction::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount() || m_pending.empty()) return;
  GameEventEffect::Post(EffectCode(), nullptr, m_pending);
  Card* target = m_pending.front();
  // Taken off the queue here, so the next run starts with the card behind it.
  m_pending.pop_front();
  // Subclasses without a value of their own use 1.
  int value = m_valueFromParam ? Param(kValue) : 1;
  if (m_throughMagic) {
    target->BeginReceiveAffliction(m_kind, value);
  } else {
    target->ReceiveAffliction(m_kind, value);
  }
}

}  // namespace cardbattle
