/*
 * Sends lightning from a starting enemy card along a run of neighbouring cards. The whole chain's
 * effects are posted first, then damage is dealt in a second pass over the same list.
 */
#include "cardbattle/skill/active/ActiveSkillChainLighting.h"

#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillChainLighting::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardBattlePlayer* enemy = EnemySide();
  // Any start rule other than 0 or 1 leaves no starting card and ends the skill.
  Card* start = Param(kStartRule) == 0   ? OppositeCard()
                : Param(kStartRule) == 1 ? enemy->ChooseOneCardInField()
                                         : nullptr;
  if (start == nullptr) return;
  CardList chain = enemy->ChooseCardsMoreContinuousSideInFiled(start);
  if (chain.empty() || !checkskillCondition()) return;
  if (GetEffectActiveID(0) == E_EVENT_CHAIN_START) {
    GameEventEffect::Post(E_EVENT_CHAIN_START, m_owner, {m_owner});
  } else {
    PlayActive();
  }
  bool hopCodes = GetEffectID(0) == E_EVENT_CHAIN_HOP;
  for (size_t hop = 0; hop < chain.size(); ++hop) {
    Card* card = chain[hop];
    if (hopCodes) {
      // The direction tells where the bolt goes next: 1 to a higher position, 0 to a lower one, -1
      // at the last card.
      int direction = hop + 1 == chain.size() ? -1 : chain[hop + 1]->m_position >= card->m_position ? 1 : 0;
      GameEventEffect::Post(E_EVENT_CHAIN_HOP, nullptr, {card}, direction);
    } else {
      // Slot 0 is for the first card, 2 for later cards on the higher side of the start, 1 for
      // those on the lower side.
      int slot = hop == 0 ? 0 : card->m_position >= start->m_position ? 2 : 1;
      GameEventEffect::Post(EffectCode(slot), m_owner, {card});
    }
  }
  GameEventEffect::Post(E_EVENT_REFRESH_ATTRIBUTES, nullptr);
  bool divine = HasParam(kDivine) && Param(kDivine) != 0;
  for (size_t hop = 0; hop < chain.size(); ++hop) {
    // Growth is linear, not compound: with damage 100 and growth 20, the hops deal 100, 120 and
    // 140.
    int damage = Add32(Param(kDamage),
                       MulDiv(Mul32(static_cast<int64_t>(hop), Param(kDamage)), Param(kGrowthPercent), 100));
    if (divine) {
      chain[hop]->ReceiveDivineDamage(damage, m_owner);
    } else {
      chain[hop]->BeginReceiveMagicDamage(m_owner, damage);
    }
  }
}

}  // namespace cardbattle
