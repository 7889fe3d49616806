/*
 * Holds the cooldown, the parameter access and the helpers that strategies share. checkCD is
 * stepped until it reports ready; a derived exec then calls the base one first, which sets m_cd to
 * -1 so that the next step begins a new wait.
 */
#include "cardbattle/strategy/PrototypeStrategy.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/strategy/StrategyPrototypeInfo.h"
#include "common/GameCommon.h"

namespace cardbattle {

namespace {
// Indexed by m_rare, so the order counts and the range test in exec must match the three entries.
const int kUseEventByRare[] = {E_EVENT_STRATEGY_RARITY_0, E_EVENT_STRATEGY_RARITY_1,
                               E_EVENT_STRATEGY_RARITY_2};
}  // namespace

void PrototypeStrategy::TakeClass(const StrategyPrototypeInfo& row) {
  m_class = &row;
  m_kind = row.kind;
  m_paramError = row.paramError;
}

void PrototypeStrategy::exec(CardBattle*) {
  GameCommon::GameLog("strategy start");
  m_cd = -1;
  // Without a definition the rarity is -1 and no use event is posted.
  int rare = m_info ? m_info->m_rare : -1;
  if (rare >= 0 && rare <= 2) GameEventEffect::Post(kUseEventByRare[rare], nullptr);
}

// In m_cd, -1 means not started, a positive number waiting and 0 ready. With m_cdLength = 3,
// successive calls leave 3, 2 and 1 and return false; the fourth leaves 0 and returns true. It
// then stays ready, posting nothing more, until exec resets it.
bool PrototypeStrategy::checkCD() {
  if (m_cd >= 2) {
    --m_cd;
    GameEventEffect::Post(E_EVENT_STRATEGY_COOLDOWN, nullptr);
    return false;
  }
  if (m_cd == 1) {
    m_cd = 0;
    GameEventEffect::Post(E_EVENT_STRATEGY_COOLDOWN, nullptr);
    return true;
  }
  if (m_cd == 0) return true;
  m_cd = m_cdLength;
  GameEventEffect::Post(E_EVENT_STRATEGY_COOLDOWN, nullptr);
  return false;
}

bool PrototypeStrategy::HasParam() const {
  if (m_paramError == nullptr || !m_params.empty()) return true;
  GameCommon::GameLog("%s", m_paramError);
  return false;
}

bool PrototypeStrategy::ParamChance(CardBattle* battle) const {
  return GetParam() >= battle->GetRandomValue(100);
}

void PrototypeStrategy::AfflictEnemyField(CardBattle* battle, int event, int kind) const {
  CardList cards = battle->m_defender->GetAllCardsInField();
  // Posted before the rolls, so it goes out even for an empty field or when every roll fails.
  GameEventEffect::Post(event, nullptr, cards);
  for (Card* card : cards) {
    if (ParamChance(battle)) card->BeginReceiveAffliction(kind, 1);
  }
}

int PrototypeStrategy::GetParam() const { return m_info ? m_info->GetParamLeveled(0, m_level) : 0; }

}  // namespace cardbattle
