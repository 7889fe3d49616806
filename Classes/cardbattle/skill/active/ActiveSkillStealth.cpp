/*
 * Hides the owner on one turn and trades the hiding for a one-turn attack bonus on a later one.
 * The card's m_stealth tells exec which of the two steps is due, and m_stealthTurn keeps the turn
 * on which this skill did the hiding.
 */
#include "cardbattle/skill/active/ActiveSkillStealth.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardSkill.h"

namespace cardbattle {

void ActiveSkillStealth::exec(CardBattle* battle) {
  if (!ReadyToRun()) return;
  if (m_owner->m_stealth > 0) {
    // Hidden on turn 3, the card waits while m_turn is 3 and gets the bonus from turn 4 on. At 0,
    // this skill has no hiding of its own to end and leaves m_stealth alone.
    if (m_stealthTurn <= 0 || m_stealthTurn >= battle->m_turn) return;
    GameEventEffect::Post(E_EVENT_ATTACK_UP, m_owner, {m_owner});
    m_owner->AddAttackBonusOneTurn(Param(kBonus));
    m_owner->m_stealth = 0;
    // Takes the value back from the definition, since hiding had forced it to false.
    m_isSummon = m_info->m_summon;
    m_stealthTurn = 0;
    return;
  }
  if (!Chance(Param(kChance)) || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
  // The bonus doubles as the hidden marker, so it has to be above 0 for a later run to enter the
  // branch above.
  m_owner->m_stealth = Param(kBonus);
  // While hidden it runs in the skill step, the only skill the card may use then.
  m_isSummon = false;
  m_stealthTurn = battle->m_turn;
}

}  // namespace cardbattle
