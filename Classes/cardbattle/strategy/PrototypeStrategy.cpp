#include "cardbattle/strategy/PrototypeStrategy.h"

#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "common/GameCommon.h"

namespace cardbattle {

namespace {
const int kUseEventByRare[] = {8, 7, 4};
const int kCooldownEvent = 6;
}  // namespace

void PrototypeStrategy::exec(CardBattle*) {
  GameCommon::GameLog("strategy start");
  m_cd = -1;
  int rare = m_info ? m_info->m_rare : -1;
  if (rare >= 0 && rare <= 2) GameEventEffect::Post(kUseEventByRare[rare], nullptr);
}

bool PrototypeStrategy::checkCD() {
  if (m_cd >= 2) {
    --m_cd;
    GameEventEffect::Post(kCooldownEvent, nullptr);
    return false;
  }
  if (m_cd == 1) {
    m_cd = 0;
    GameEventEffect::Post(kCooldownEvent, nullptr);
    return true;
  }
  if (m_cd == 0) return true;
  m_cd = m_cdLength;
  GameEventEffect::Post(kCooldownEvent, nullptr);
  return false;
}

int PrototypeStrategy::GetParam() const { return m_info ? m_info->GetParamLeveled(0, m_level) : 0; }

}  // namespace cardbattle
