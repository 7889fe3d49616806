/*
 * Chooses cards from the defender's field, as many as kCount asks for, and passes them to
 * MagicDamageEach with the damage and its spread.
 */
#include "cardbattle/skill/active/ActiveSkillMultiDamage.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillMultiDamage::exec(CardBattle* battle) {
  // The chance is rolled once for the whole run, before the targets are chosen, not once per
  // target.
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardList targets = battle->m_defender->ChooseCardsInField(Param(kCount), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  MagicDamageEach(targets, Param(kDamage), Param(kSpread));
}

}  // namespace cardbattle
