/*
 * Redirects a hit to one other own card, all within the trigger. m_value brings the incoming
 * damage in and carries the damage the partner took out.
 */
#include "cardbattle/skill/passive/PassiveSkillCover.h"

#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillCover::onTrigger(Card* attacker) {
  if (!AcceptTrigger(attacker)) return;
  m_pending.push_back(m_owner);
  m_success = false;
  // The owner cannot cover for itself, so two cards are needed; a lone owner uses no roll.
  if (OwnSide()->CountCardsInField() < 2 || !Chance(Param(kChance))) return;
  CardList partners = ChoosePartners(1);
  if (partners.empty()) return;
  Card* partner = partners.front();
  m_success = true;
  PlayActive();
  GameEventEffect::Post(E_EVENT_ATTACK_CARD, nullptr, {partner});
  int damage = m_value;
  // A hit of 200 with a 25 percent reduction reaches the partner as 150; without the parameter it
  // arrives whole.
  if (HasParam(kReductionPercent))
    damage = Add32(damage, -static_cast<int64_t>(MulDiv(damage, Param(kReductionPercent), 100)));
  m_value = partner->ReceiveDivineDamage(damage, attacker);
}

CardList PassiveSkillCover::ChoosePartners(int count) {
  CardBattlePlayer* own = OwnSide();
  // Passing m_owner keeps it out of the choice.
  return Param(kSameFaction) != 0 ? own->ChooseCardsSameCountryInField(count, m_owner->m_faction, m_owner)
                                  : own->ChooseCardsInField(count, m_owner);
}

}  // namespace cardbattle
