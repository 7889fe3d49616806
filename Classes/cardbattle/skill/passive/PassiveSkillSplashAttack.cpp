/*
 * Carries out the owner's attack from target choice to the after-attack hook. One roll picks the
 * targets: the opposite card alone on a failure, a group around it or the enemy field on a
 * success. With no target, the defending player is attacked instead.
 */
#include "cardbattle/skill/passive/PassiveSkillSplashAttack.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillSplashAttack::onTrigger(Card* card) { PassiveSkill::onTrigger(card); }

void PassiveSkillSplashAttack::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount()) return;
  CardBattlePlayer* defender = battle->m_defender;
  Card* opposite = OppositeCard();
  bool splash = Chance(Param(kChance));
  CardList targets;
  if (!splash) {
    if (opposite != nullptr) targets.push_back(opposite);
  } else if (Param(kWholeField) == 0) {
    targets = OwnSide()->FindOpposite3Cards(defender, m_owner, true);
  } else if (opposite != nullptr) {
    // Taken only when a card stands opposite; otherwise the list stays empty and the attack goes
    // to the player.
    targets = EnemySide()->GetAllCardsInField();
  }
  if (targets.empty()) {
    m_owner->DoAttackPlayer(defender);
    return;
  }
  if (splash) PostActive(m_owner);
  GameEventEffect::Post(splash ? EffectCode() : E_EVENT_ATTACK_CARD, m_owner, targets);
  bool landed = false;
  for (Card* target : targets) {
    bool dodged = false;
    int damage = target->BeginReceiveNormalDamage(m_owner, dodged);
    if (damage >= 1) m_owner->OnAttackedCard(target, damage);
    // Only a negative result with the dodge flag set counts as a miss.
    if (damage >= 0 || !dodged) landed = true;
  }
  // Runs once, however many targets were hit.
  if (landed) m_owner->OnAfterAttackedCard(nullptr, 0);
}

}  // namespace cardbattle
