/*
 * Gives the own field cards a stat change and takes it back again. exec serves both directions,
 * chosen by m_isAdding, and adds the aura to its side's register or removes it. onTriggerNewMember
 * gives the same amount to a single card that joins while the aura is active.
 */
#include "cardbattle/skill/passive/PassiveSkillStatAura.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillStatAura::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount()) return;
  CardBattlePlayer* own = OwnSide();
  CardList cards =
      Param(kSameFaction) != 0 ? own->GetAllCardsInField(m_owner->m_faction) : own->GetAllCardsInField();
  GameEventEffect::Post(m_isAdding ? EffectCode(0) : E_EVENT_REFRESH_ATTRIBUTES, nullptr, cards);
  // Removal recomputes the amount and negates it, so both passes must see the same base stat and
  // parameters: 10 percent of 200 adds 20 and later takes 20 away.
  for (Card* card : cards) Change(card, m_isAdding ? AmountFor(card) : Neg32(AmountFor(card)));
  if (m_isAdding) {
    own->AuraAdd(this);
  } else {
    own->AuraRemove(this);
  }
}

void PassiveSkillStatAura::onTriggerNewMember(Card* card) {
  if (!CheckParamCount()) return;
  // A card of another faction is turned away before any event is posted.
  if (Param(kSameFaction) > 0 && card->m_faction != m_owner->m_faction) return;
  GameEventEffect::Post(EffectCode(1), nullptr);
  GameEventEffect::Post(EffectCode(0), nullptr, {card});
  Change(card, AmountFor(card));
}

int PassiveSkillStatAura::AmountFor(const Card* card) const {
  return AmountOrPercent(Param(kAmount), Param(kPercent) != 0,
                         m_stat == E_STAT_ATTACK ? card->m_baseAttack : card->m_baseHp);
}

void PassiveSkillStatAura::Change(Card* card, int amount) const {
  if (m_stat == E_STAT_ATTACK) {
    card->AttackChange(amount);
  } else {
    card->HpMaxChange(amount);
  }
}

}  // namespace cardbattle
