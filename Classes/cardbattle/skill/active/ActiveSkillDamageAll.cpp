/*
 * Deals magic damage to the cards the battle's defender has in the field, with no chance roll and
 * no limit on their number.
 */
#include "cardbattle/skill/active/ActiveSkillDamageAll.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillDamageAll::exec(CardBattle* battle) {
  if (!ReadyToRun()) return;
  CardList targets = battle->m_defender->GetAllCardsInField();
  if (targets.empty() || !checkskillCondition()) return;
  // The effect is posted once for the whole list, before the first hit.
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  MagicDamageEach(targets, Param(kDamage), Param(kSpread));
}

}  // namespace cardbattle
