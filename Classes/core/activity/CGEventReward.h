#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"
#include "core/activity/CGEventRewardInfo.h"
#include "core/record/CGPlayerEventRewardProgress.h"

class CGPlayerInfo;
class TiXmlElement;

// One event reward with its steps.
class CGEventReward {
 public:
  virtual ~CGEventReward() = default;

  virtual std::vector<CGEventRewardInfo> GetDisplayRewardsInfo(const CGPlayerInfo& player);
  // False without an element or without "type"; reads "title" and one step per `RewardInfo` child.
  virtual bool Load(const TiXmlElement* element);
  virtual bool Init(const char* title, CGDateTime start, CGDateTime end, int type);
  virtual void SetDate(CGDateTime start, CGDateTime end);
  virtual bool CheckNextReward(const CGPlayerInfo& player, CGEventRewardInfo& entry,
                               CGPlayerEventRewardProgress::SEventRewardProgress& progress);
  virtual bool GetUnlockedReward(const CGPlayerInfo& player, std::set<int>& indices);
  virtual bool CheckReward(const CGPlayerInfo& player, CGEventRewardInfo& entry);
  // A type above 100 is always valid; otherwise the current server time must lie in [start, end].
  virtual bool IsValid();

  int m_type = 0;
  std::string m_title;
  CGDateTime m_start;
  CGDateTime m_end;
  std::vector<CGEventRewardInfo> m_steps;

  WIRE_FIELDS(m_type, m_title, m_start, m_end, wire::int32Counted(m_steps))
};
