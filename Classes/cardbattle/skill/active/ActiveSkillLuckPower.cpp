#include "cardbattle/skill/active/ActiveSkillLuckPower.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

ActiveSkillLuckPower::ActiveSkillLuckPower() : ActiveSkill(75) {}

void ActiveSkillLuckPower::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(0))) return;
  CardList targets = OwnSide()->ChooseCardsInField(Param(2), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  int die = RollDie();
  PlayActive();
  GameEventEffect::Post(E_EVENT_DICE_UP, m_owner, targets, die);
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) target->AttackChange(Mul32(die, Param(1)));
}

}  // namespace cardbattle
