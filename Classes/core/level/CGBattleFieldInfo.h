#pragma once

#include <string>
#include <vector>

class CGCampaignInfo;
class CGLevelInfo;
class CGLevelInfoManager;
class TiXmlElement;

// A battle field of the world map (`BattleField` element): a group of story levels that may lead to a
// campaign. Its pointers are into the table that loaded it.
class CGBattleFieldInfo {
 public:
  // False when it has no "bfid". Levels and the campaign are those of `tables` already loaded; ids of none
  // are skipped.
  bool Load(const TiXmlElement* element, const CGLevelInfoManager& tables);

  bool HasLevel(int levelId) const;

  int m_bfid = 0;
  int m_prebfid = 0;
  std::string m_name;
  int m_x = 0;
  int m_y = 0;
  std::vector<const CGLevelInfo*> m_levels;
  const CGCampaignInfo* m_campaign = nullptr;
  int m_backGround = 0;
  int m_ai = 0;  // strategy start turn of the enemies of this field's levels
};
