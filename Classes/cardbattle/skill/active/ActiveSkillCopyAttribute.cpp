/*
 * Raises the owner's attack, HP or both to the opposite card's values. Neither is ever lowered,
 * and if nothing would rise, no effect is posted.
 */
#include "cardbattle/skill/active/ActiveSkillCopyAttribute.h"

#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillCopyAttribute::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  Card* opposite = OppositeCard();
  if (opposite == nullptr) return;
  // Widened to 64 bits before negating, so the lowest int cannot overflow. With 80 attack opposite
  // and 50 here, the gap is 30.
  int gap = Add32(opposite->GetAttackPower(), -static_cast<int64_t>(m_owner->GetAttackPower()));
  int mode = Param(kMode);
  // Mode 0 copies attack only, 1 HP only, 2 both.
  bool copyAttack = gap > 0 && (mode == 0 || mode == 2);
  bool copyHp = opposite->m_hp > 0 && m_owner->m_hp < opposite->m_hp && (mode == 1 || mode == 2);
  if (!copyAttack && !copyHp) return;
  PostActive(m_owner);
  GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
  GameEventEffect::Post(E_EVENT_REFRESH_ATTRIBUTES, nullptr, {m_owner});
  CardBattlePlayer* own = OwnSide();
  if (copyAttack) {
    m_owner->AttackChange(gap);
    // The aura check runs after the change, so it sees the new attack.
    own->CheckAuraAttack(m_owner);
  }
  if (copyHp) {
    m_owner->HpChangeTo(opposite->m_hp);
    own->CheckAuraHp(m_owner);
  }
}

}  // namespace cardbattle
