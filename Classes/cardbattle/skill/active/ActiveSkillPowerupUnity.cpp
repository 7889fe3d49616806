/*
 * Strengthens the owner by one step for each partner card found on its own side, in HP limit or in
 * attack.
 */
#include "cardbattle/skill/active/ActiveSkillPowerupUnity.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillPowerupUnity::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardBattlePlayer* own = OwnSide();
  // Only the value 1 restricts the partners to the owner's faction; with any other value the
  // faction is not looked at.
  CardList partners = Param(kSameFaction) == 1
                          ? own->ChooseCardsSameCountryInField(5, m_owner->m_faction, m_owner)
                          : own->ChooseCardsInField(5, m_owner);
  if (partners.empty() || !checkskillCondition()) return;
  int count = static_cast<int>(partners.size());
  bool percent = Param(kPercent) != 0;
  if (Param(kRaisesHp) != 0) {
    PlayActive(0);
    // The step comes from the base HP and is then multiplied by the partners: 10 percent of 500 is
    // 50, and 3 partners make it 150.
    m_owner->HpMaxChange(Mul32(AmountOrPercent(Param(kAmount), percent, m_owner->m_baseHp), count));
  } else {
    PlayActive(1);
    RaiseOwnAttack(nullptr, Mul32(AmountOrPercent(Param(kAmount), percent, m_owner->m_baseAttack), count));
  }
}

}  // namespace cardbattle
