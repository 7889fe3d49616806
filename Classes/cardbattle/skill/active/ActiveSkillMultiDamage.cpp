#include "cardbattle/skill/active/ActiveSkillMultiDamage.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillMultiDamage::exec(CardBattle* battle) {
  if (!ReadyToRun() || !Chance(Param(3))) return;
  CardList targets = battle->m_defender->ChooseCardsInField(Param(2), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  MagicDamageEach(targets, Param(0), Param(1));
}

}  // namespace cardbattle
