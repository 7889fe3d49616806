#pragma once

#include "core/reward/CGReward.h"

// A daily login gift: the first entry's first amount times the player level, once a day.
class CGDailyLoginReward : public CGReward {
 public:
  CGDailyLoginReward() : CGDailyLoginReward(E_DAILY_LOGIN) {}

  // As the base; then every item of the first entry becomes a gold item.
  bool Load(const TiXmlElement* element) override;
  // Refused when taken today, when the rule has no entry and when the amount is 0.
  bool CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry, SRewardProgress& progress) override;

 protected:
  explicit CGDailyLoginReward(int type) : CGReward(type) {}
  // What the first amount is multiplied by.
  virtual int Multiplier(const CGPlayerInfo& player) const { return player.m_baseInfo.m_level; }
};
