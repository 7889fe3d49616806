/*
 * Heals one own card by a rolled amount, chosen by the lowest HP percentage or simply from among
 * the hurt ones.
 */
#include "cardbattle/skill/active/ActiveSkillSingleHeal.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillSingleHeal::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardBattlePlayer* own = OwnSide();
  Card* target = nullptr;
  // A definition without this parameter uses the lowest percentage; only an explicit 0 takes the
  // other way.
  if (!HasParam(kLowestPercent) || Param(kLowestPercent) != 0) {
    target = own->ChooseOneCardHpLowestPercent();
  } else {
    // The upper end of 99 percent keeps cards at full HP out.
    CardList found = own->ChooseCardsBetweenHPpercent(1, 0, 99);
    if (!found.empty()) target = found.front();
  }
  // The card with the lowest percentage can still be at full HP when none is hurt, hence the test
  // here.
  if (target == nullptr || target->IsFullHp() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {target});
  target->ReceiveHeal(Add32(Param(kHeal), Roll(Param(kSpread))));
}

}  // namespace cardbattle
