/*
 * The trigger succeeds whenever the parameter exists, without a roll; calcDamage does the
 * reduction and exec only posts the effect.
 */
#include "cardbattle/skill/passive/PassiveSkillReduceMagicDamageFix.h"

#include <algorithm>
#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillReduceMagicDamageFix::onTrigger(Card* caster) {
  PassiveSkill::onTrigger(caster);
  m_pending.push_back(m_owner);
  m_success = HasParam(kReduction);
}

int PassiveSkillReduceMagicDamageFix::calcDamage(int damage) {
  // Stops at zero so that damage never turns negative: 30 less a reduction of 50 gives 0.
  return std::max(0, Add32(damage, -static_cast<int64_t>(Param(kReduction))));
}

void PassiveSkillReduceMagicDamageFix::exec(CardBattle* battle) {
  if (BeginExec(battle)) GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
}

}  // namespace cardbattle
