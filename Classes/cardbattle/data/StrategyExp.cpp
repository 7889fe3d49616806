/*
 * Loads experience lists per growth type and works out what a strategy is worth when fed to
 * another. That worth is the strategy's own base experience plus half of the entries for the
 * levels it has already gained.
 */
#include "cardbattle/data/StrategyExp.h"

#include <algorithm>

#include "cardbattle/BattleMath.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/GrowTypeFile.h"

namespace cardbattle {

int StrategyExp::Load(const std::string& path) {
  return LoadGrowTypeFile(path, "StrategyExp", m_levels, [](const std::string& file, const TiXmlElement* level) {
    int exp = 1;
    if (!XmlDataFile::QueryInt(level, "exp", exp)) GameCommon::GameLog("load %s exp is null!\n", file.c_str());
    return exp;
  });
}

int StrategyExp::GetExp(int type, int index) const { return GrowTypeEntry(m_levels, type, index, 1, 0); }

int StrategyExp::GetStrategySupplyExp(int strategyId, int level) const {
  const CardBattleStrategy* info = CardBattleStrategy::GetCardBattleStrategy(strategyId);
  if (info == nullptr) return 0;
  auto found = m_levels.find(info->m_growExp);
  // Level 1 gives 0, so nothing is summed; a level beyond the list stops at its last entry. The
  // 64-bit subtraction keeps the lowest int level from overflowing.
  int last = found == m_levels.end() ? 0 : static_cast<int>(std::min<int64_t>(static_cast<int64_t>(level) - 1,
                                                                              static_cast<int64_t>(found->second.size()) - 1));
  int levelPart = 0;
  for (int k = 1; k <= last; ++k) levelPart = Wrap32(static_cast<int64_t>(levelPart) + GetExp(info->m_growExp, k));
  // At level 3 with entries 1 and 2 being 100 and 201, the sum 301 halves to 150.5 and adds 150.
  float half = static_cast<float>(levelPart) * 0.5f;
  return Wrap32(static_cast<int64_t>(info->m_exp) + TruncToInt(half));
}

}  // namespace cardbattle
