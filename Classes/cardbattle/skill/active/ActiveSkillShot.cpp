#include "cardbattle/skill/active/ActiveSkillShot.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillShot::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(2))) return;
  CardBattlePlayer* enemy = EnemySide();
  Card* target = Param(1) == 0   ? OppositeCard()
                 : Param(1) == 1 ? enemy->ChooseOneCardInField()
                                 : enemy->ChooseOneCardHpLowest();
  if (target == nullptr || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {target});
  if (HasParams(4) && Param(3) == 1) {
    target->ReceiveDamagePercent(Param(0));
  } else {
    target->ReceiveDivineDamage(Param(0), m_owner);
  }
}

}  // namespace cardbattle
