/*
 * After the common start, every card on the attacker's field receives the skill named by the
 * definition.
 */
#include "cardbattle/strategy/PrototypeAddSkillStrategy.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/data/CardBattleStrategy.h"

namespace cardbattle {

void PrototypeAddSkillStrategy::exec(CardBattle* battle) {
  PrototypeStrategy::exec(battle);
  for (Card* card : battle->m_attacker->GetAllCardsInField()) {
    // Reads m_info directly, so the definition must be set before exec runs.
    card->AddTempSkill(m_info->m_skillId, GetParam(), m_info->m_skillParamIndex);
  }
}

}  // namespace cardbattle
