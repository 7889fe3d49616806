/*
 * Queues a fixed amount of damage to the enemy wall on the battle instead of dealing it here. No
 * field card is needed, so it also works against an empty field.
 */
#include "cardbattle/skill/active/ActiveSkillAttackWall.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardDamageTemp.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillAttackWall::exec(CardBattle* battle) {
  if (!ReadyToRun() || !Chance(Param(kChance)) || !checkskillCondition()) return;
  GameEventEffect::Post(E_EVENT_WALL_ATTACK_SKILL, m_owner);
  battle->AddCardDamageTemp(CardDamageTemp(CardDamageTemp::E_ENEMY_WALL, Param(kDamage), m_owner, nullptr));
}

}  // namespace cardbattle
