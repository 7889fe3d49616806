/*
 * Picks own field cards, either the single one with the lowest HP or a random set of up to the
 * given count, and gives each the same shield value.
 */
#include "cardbattle/skill/active/ActiveSkillAddShield.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillAddShield::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardBattlePlayer* own = OwnSide();
  CardList targets;
  if (Param(kToWeakest) != 1) {
    targets = own->ChooseCardsInField(Param(kCount), nullptr);
  } else if (Card* weakest = own->ChooseOneCardHpLowest()) {
    targets.push_back(weakest);
  }
  // One roll covers all targets together, and it is made only once there is someone to shield.
  if (targets.empty() || !Chance(Param(kChance)) || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) target->setShield(Param(kShield));
}

}  // namespace cardbattle
