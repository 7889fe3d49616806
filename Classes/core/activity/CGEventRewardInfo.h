#pragma once

#include <string>

#include "common/wire/WireRecord.h"
#include "core/reward/CGRewardEntry.h"

// One step of an event reward.
class CGEventRewardInfo : public CGRewardEntry {
 public:
  // paramText: up to four comma-separated integers for param1 to param4.
  virtual bool Init(int id, const char* require, const char* reward, const char* paramText,
                    const char* rewardXml);
  virtual bool Init(int id, const char* require, const char* reward, int param1, int param2, int param3,
                    int param4, const char* rewardXml);

  // Replaces the bundle by the items of `text` read as the content of a "reward" element.
  bool ParseRewardXml(const std::string& text);

  std::string m_extra;  // set by the server, not read by the client
  std::string m_rewardXml;
  int m_id = -1;
  bool m_flag1 = false;  // set by the server, not read by the client
  bool m_flag2 = false;

  WIRE_FIELDS(m_id, m_rewards, m_param1, m_param2, m_param3, m_param4, m_require, m_reward, m_flag1, m_flag2,
              m_extra)
};
