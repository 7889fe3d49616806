/*
 * Raises the owner's attack when the card opposite belongs to the faction given by the parameters.
 */
#include "cardbattle/skill/active/ActiveSkillSuppress.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillSuppress::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  Card* opposite = OppositeCard();
  if (opposite == nullptr || opposite->m_faction != Param(kFaction) || !checkskillCondition()) return;
  // With kPercent set, a bonus of 20 on 300 attack power gives 60; otherwise it gives 20.
  GrantAttackBonus(Param(kPercent) != 0 ? MulDiv(Param(kBonus), m_owner->GetAttackPower(), 100)
                                        : Param(kBonus));
}

}  // namespace cardbattle
