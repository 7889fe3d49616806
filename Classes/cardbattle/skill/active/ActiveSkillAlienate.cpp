/*
 * Makes an enemy card strike its own side: a neighbour takes its attack power as divine damage, or
 * with no neighbour that amount is queued on the battle as wall damage.
 */
#include "cardbattle/skill/active/ActiveSkillAlienate.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardDamageTemp.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillAlienate::exec(CardBattle* battle) {
  if (!ReadyToRun()) return;
  CardBattlePlayer* enemy = EnemySide();
  // The random pick needs the parameter to be present and exactly 1; otherwise the opposite card
  // is taken.
  Card* turned = HasParam(kRandom) && Param(kRandom) == 1 ? enemy->ChooseOneCardInField() : OppositeCard();
  if (turned == nullptr || !checkskillCondition()) return;
  Card* neighbour = enemy->ChooseOneNeighborCard(turned->m_position);
  if (!Chance(Param(kChance))) return;
  bool affected = turned->CheckCanBeMagic(nullptr, -1);
  PostActive(m_owner);
  // The skill is shown before this exit, so a card that resists still sees it played but strikes
  // nobody.
  if (!affected) return;
  int attack = turned->GetAttackPower();
  if (neighbour != nullptr) {
    GameEventEffect::Post(E_EVENT_ATTACK_CARD, turned, {neighbour});
    neighbour->ReceiveDivineDamage(attack, turned);
  } else {
    battle->AddCardDamageTemp(CardDamageTemp(CardDamageTemp::E_CARD_WALL, attack, turned, turned));
  }
}

}  // namespace cardbattle
