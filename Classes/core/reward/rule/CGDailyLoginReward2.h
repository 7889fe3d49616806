#pragma once

#include "core/reward/rule/CGDailyLoginReward.h"

// A daily login gift that grows with the stars over all levels instead of the player level.
class CGDailyLoginReward2 : public CGDailyLoginReward {
 public:
  CGDailyLoginReward2() : CGDailyLoginReward(E_DAILY_LOGIN2) {}

  // As the base rule; then the first item of the first entry (when there is one) becomes a gold item.
  bool Load(const TiXmlElement* element) override;

 protected:
  int Multiplier(const CGPlayerInfo& player) const override { return player.m_levelProcess.GetStarCount(); }
};
