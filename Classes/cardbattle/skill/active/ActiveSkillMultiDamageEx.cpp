#include "cardbattle/skill/active/ActiveSkillMultiDamageEx.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillMultiDamageEx::exec(CardBattle* battle) {
  if (!ReadyToRun() || !Chance(Param(2))) return;
  CardList targets = battle->m_defender->ChooseCardsInField(Param(1), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  bool percent = Param(3) != 0;
  bool divine = Param(4) != 0;
  for (Card* target : targets) {
    if (percent) {
      if (divine) {
        target->ReceiveDamagePercent(Param(0));
      } else {
        target->BeginReceiveMagicDamagePercent(m_owner, Param(0));
      }
    } else if (divine) {
      target->ReceiveDivineDamage(Param(0), m_owner);
    } else {
      target->BeginReceiveMagicDamage(m_owner, Param(0));
    }
  }
}

}  // namespace cardbattle
