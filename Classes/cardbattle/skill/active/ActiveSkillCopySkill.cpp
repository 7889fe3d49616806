/*
 * Builds a new skill from the definition id of one magic skill of the opposite card, makes it act
 * for this skill's owner, runs it if it is an active skill and then retires it.
 */
#include "cardbattle/skill/active/ActiveSkillCopySkill.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardSkill.h"

namespace cardbattle {

void ActiveSkillCopySkill::exec(CardBattle* battle) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  Card* opposite = OppositeCard();
  if (opposite == nullptr) return;
  PrototypeSkill* model = opposite->chooseOneMagicSkill(battle);
  if (model == nullptr || model->m_info == nullptr || !checkskillCondition()) return;
  PrototypeSkill* copy = CardSkill::CreateSkill(model->m_info->m_id);
  if (copy == nullptr) return;
  copy->m_owner = m_owner;
  if (copy->IsActiveSkill()) {
    PlayActive();
    GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
    battle->RunSkill(copy);
  }
  // Stands outside the branch, so a copy that was created but is not active is retired as well.
  battle->RetireSkill(copy);
}

}  // namespace cardbattle
