#pragma once

#include <string>

#include "core/reward/CGGeneralRewards.h"

class TiXmlElement;

// What a step of a reward rule or of an event reward reads from its element: the reward bundle, four
// thresholds and the two texts shown.
class CGRewardEntry {
 public:
  virtual ~CGRewardEntry() = default;

  // "require", "reward", "param1".."param4" (kept when missing) and the reward items of the children. False,
  // after logging "Rewards.xml not find reward", when there is no item; false without element.
  virtual bool Load(const TiXmlElement* element);

  int GetRewardCount() const { return m_rewards.RewardCount(); }

  CGGeneralRewards m_rewards;
  int m_param1 = 0;
  int m_param2 = 0;
  int m_param3 = 0;
  int m_param4 = 0;
  std::string m_require;  // the condition as shown
  std::string m_reward;   // the reward as shown
};
