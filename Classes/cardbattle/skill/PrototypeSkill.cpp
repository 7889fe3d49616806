#include "cardbattle/skill/PrototypeSkill.h"

#include <algorithm>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardSkill.h"

namespace cardbattle {

bool PrototypeSkill::hasSkillCondition() const { return m_info != nullptr && !m_info->m_conditions.empty(); }

int PrototypeSkill::GetEffectID(int fallback) const {
  return m_info != nullptr && m_info->m_effect > 0 ? m_info->m_effect : fallback;
}

int PrototypeSkill::GetEffectActiveID(int fallback) const {
  return m_info != nullptr && m_info->m_effectActive > 0 ? m_info->m_effectActive : fallback;
}

void PrototypeSkill::playActiveEffect(int fallback) {
  int code = GetEffectActiveID(fallback);
  if (code > 0 && m_owner != nullptr) GameEventEffect::Post(code, nullptr, {m_owner});
}

bool PrototypeSkill::checkSuccess(int percent, CardBattle* battle) { return percent >= battle->GetRandomValue(100); }

bool PrototypeSkill::checkskillCondition() {
  if (m_info == nullptr) return true;
  std::vector<Card*> found;
  for (const CardSkillCondition& condition : m_info->m_conditions) {
    if (!condition.CheckCondition(m_owner, found)) return false;
  }
  if (found.empty()) return true;
  // Reported in field order, whatever order the conditions found them in.
  std::vector<Card*> inFieldOrder;
  for (Card* card : m_owner->m_owner->GetAllCardsInField()) {
    if (std::find(found.begin(), found.end(), card) != found.end()) inFieldOrder.push_back(card);
  }
  GameEventEffect::Post(301, nullptr, {m_owner});
  GameEventEffect::Post(300, m_owner, inFieldOrder);
  return true;
}

}  // namespace cardbattle
