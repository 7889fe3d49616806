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
  if (Param(3) != 1) {
    targets = own->ChooseCardsInField(Param(2), nullptr);
  } else if (Card* weakest = own->ChooseOneCardHpLowest()) {
    targets.push_back(weakest);
  }
  if (targets.empty() || !Chance(Param(0)) || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) target->setShield(Param(1));
}

}  // namespace cardbattle
