#pragma once

#include <string>
#include <vector>

#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "core/level/CGBattleInfo.h"
#include "core/level/CGLevelCondition.h"
#include "core/level/CGOptionalRewards.h"

class CGAccountInfo;
class TiXmlElement;
namespace cardbattle {
class CardBattle;
}

// One difficulty of a story level: its cost, the enemy side and its rewards.
class CGLevelDifficulty {
 public:
  // A `Difficulty` element. Card rewards of the win take `battleTrade` as their tradeable flag, as do its
  // card-pool rewards; card rewards of the first win are never tradeable. False when an enemy card fails.
  bool Load(const TiXmlElement* element, bool battleTrade);

  // The client loads the conditions but does not evaluate them.
  bool CheckCondition(CGAccountInfo* account, cardbattle::CardBattle* battle) const;

  std::string m_desc;
  int m_ap = 0;
  CGBattleInfo m_battle;
  std::vector<CGLevelCondition> m_conditions;
  cardbattle::CardBattleSpecialInfo m_specialInfo;
  CGOptionalRewards m_reward;
  CGOptionalRewards m_firstReward;
  std::string m_name;  // enemy name
  int m_icon = 0;
  int m_level = 0;
  int m_hp = 500;
  int m_strategyId = 0;
  int m_strategyLevel = 0;
  int m_backGround = 0;
  int m_ai = 0;  // enemy strategy start turn
};
