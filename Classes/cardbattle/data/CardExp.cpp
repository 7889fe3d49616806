/*
 * Turns growth-type lists of experience and gold into answers by type or card id. A card's
 * definition names its growth type, so CardBaseInfo must be loaded before the lookups by card id,
 * which otherwise give zeros.
 */
#include "cardbattle/data/CardExp.h"

#include <algorithm>

#include "cardbattle/BattleMath.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/GrowTypeFile.h"

namespace cardbattle {

int CardExp::Load(const std::string& path) {
  return LoadGrowTypeFile(path, "CardExp", m_levels, [](const std::string& file, const TiXmlElement* level) {
    CardExpInfo info;
    if (!XmlDataFile::QueryInt(level, "exp", info.exp)) GameCommon::GameLog("load %s exp is null!\n", file.c_str());
    XmlDataFile::QueryInt(level, "gold", info.gold);
    return info;
  });
}

CardExpInfo CardExp::GetExp(int type, int index) const { return GrowTypeEntry(m_levels, type, index, 1, CardExpInfo{}); }

CardExpInfo CardExp::GetExpByCardId(int cardId, int index) const {
  const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(cardId);
  return info ? GetExp(info->GetGrowExp(), index) : CardExpInfo{};
}

int CardExp::GetMaxLevelByCardStars(int stars) { return Wrap32(static_cast<int64_t>(stars) * 5 + 5); }

int CardExp::GetCardSupplyExp(int cardId, int level, int stars) const {
  const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(cardId);
  if (info == nullptr) return 0;
  int levelPart = 0;
  auto found = m_levels.find(info->GetGrowExp());
  // Entries past the list give 0, so the sum stops at the list's end.
  int last = found == m_levels.end() ? 1 : std::min<int64_t>(level, static_cast<int64_t>(found->second.size()));
  // Level 4 adds entries 1 to 3, the steps already climbed from level 1; level 1 adds none.
  for (int i = 2; i <= last; ++i) levelPart = Wrap32(static_cast<int64_t>(levelPart) + GetExp(info->GetGrowExp(), i - 1).exp);
  float half = static_cast<float>(levelPart) * 0.5f;
  // Half of the step experience is passed on: with 60 in those steps, 2 stars and a base of 100,
  // the card gives 2 * 100 + 30 = 230.
  return Wrap32(static_cast<int64_t>(stars) * info->GetExp() + TruncToInt(half));
}

}  // namespace cardbattle
