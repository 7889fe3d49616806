#include "cardbattle/skill/active/ActiveSkillCdReduce.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillCdReduce::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(0))) return;
  CardBattlePlayer* own = OwnSide();
  Card* card = ChooseHandCard(own, Param(2));
  if (card == nullptr || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(0), m_owner, {card});
  card->changePrepareTurns(Neg32(Param(1)));
  if (card->m_wait == 0) own->SummonCard();
  GameEventEffect::Post(EffectCode(1), card, {card});
}

}  // namespace cardbattle
