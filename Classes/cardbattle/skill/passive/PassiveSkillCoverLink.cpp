/*
 * Splits a hit between the owner and up to five partners without a roll. m_value enters as the hit
 * and leaves as the total dealt.
 */
#include "cardbattle/skill/passive/PassiveSkillCoverLink.h"

#include <algorithm>
#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillCoverLink::onTrigger(Card* attacker) {
  if (!AcceptTrigger(attacker)) return;
  m_pending.push_back(m_owner);
  m_success = false;
  if (OwnSide()->CountCardsInField() < 2) return;
  CardList partners = ChoosePartners(5);
  if (partners.empty()) return;
  m_success = true;
  PlayActive();
  int incoming = m_value;
  // The parameter is the part taken off the owner: a hit of 100 at 60 leaves it 40, and three
  // partners take 20 each.
  int kept = Wrap32(static_cast<int64_t>(incoming) * (100 - static_cast<int64_t>(Param(kKeptPercent))) / 100);
  // Above 100 percent kept turns negative; the clamp stops the partners from sharing more than the
  // whole hit.
  int share = std::max(kept, 0);
  // The division drops any remainder.
  int each = Wrap32((static_cast<int64_t>(incoming) - share) / static_cast<int64_t>(partners.size()));
  int dealt = 0;
  for (Card* partner : partners) dealt = Add32(dealt, partner->ReceiveDivineDamage(each, attacker));
  if (kept > 0) dealt = Add32(dealt, m_owner->ReceiveDivineDamage(share, attacker));
  m_value = dealt;
  GameEventEffect::Post(E_EVENT_REFRESH_ATTRIBUTES, nullptr, partners);
}

}  // namespace cardbattle
