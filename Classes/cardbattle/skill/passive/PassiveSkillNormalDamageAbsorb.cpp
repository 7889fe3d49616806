/*
 * Turns a share of an incoming hit into HP or attack for the owner. The trigger decides on damage,
 * chance and the attacker's gender; the run then pays out from m_value.
 */
#include "cardbattle/skill/passive/PassiveSkillNormalDamageAbsorb.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardBaseInfo.h"

namespace cardbattle {

PassiveSkillNormalDamageAbsorb::PassiveSkillNormalDamageAbsorb() : PassiveSkillNormalDamageAbsorb(false) {}

PassiveSkillNormalDamageAbsorb::PassiveSkillNormalDamageAbsorb(bool retestOnExec)
    : m_retestOnExec(retestOnExec) {}

void PassiveSkillNormalDamageAbsorb::onTrigger(Card* attacker) {
  if (!AcceptTrigger(attacker)) return;
  Collect(attacker);
  // The roll comes before the gender test, so a refused attacker still uses one, while a hit
  // without damage does not.
  m_success = m_value >= 1 && Chance(Param(kChance)) && GenderAllows(attacker);
}

void PassiveSkillNormalDamageAbsorb::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !m_success) return;
  if (m_retestOnExec && !GenderAllows(m_triggerCard)) return;
  int amount = MulDiv(m_value, Param(kAbsorbPercent), 100);
  // A missing kHeals means healing; an explicit 0 gives attack instead. A hit of 120 at 50 percent
  // yields 60 either way.
  if (!HasParam(kHeals) || Param(kHeals) != 0) {
    m_owner->ReceiveHeal(amount);
  } else {
    m_owner->AttackChange(amount);
  }
  GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
}

bool PassiveSkillNormalDamageAbsorb::GenderAllows(const Card* other) const {
  if (!HasParam(kGender)) return true;
  // Once a gender parameter exists, an unknown card is refused, even for values that accept both
  // genders.
  if (other == nullptr || other->m_baseInfo == nullptr) return false;
  bool female = other->m_baseInfo->IsFemale();
  if (Param(kGender) == 0) return !female;
  if (Param(kGender) == 1) return female;
  return true;
}

}  // namespace cardbattle
