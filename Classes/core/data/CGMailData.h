/*
 * Holds one mail as a plain record, with its read state and attached rewards kept as separate
 * fields.
 */
#pragma once

#include <string>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"
#include "core/reward/CGGeneralRewards.h"

// One mail of the player's mailbox.
class CGMailData {
 public:
  enum {  // m_type
    EMT_GENERAL_SEND = 0,
    EMT_PVP_REWARD = 1,
    EMT_BUY_WARE = 2,
    EMT_SELL_WARE = 3,
    EMT_CANCEL_WARE = 4,
    EMT_WARE_OVERDUE = 5,
    EMT_DAILY_RANK_REWARD = 6,
  };
  enum { ES_UNREAD = 1, ES_READ = 2, ES_RECEIVED_ATTACHMENT = 3, ES_DELETED = 4 };  // m_state

  bool HaveAttachment() const { return m_attach.RewardCount() > 0; }
  // Empties just the reward list; m_state is left alone, so the caller sets ES_RECEIVED_ATTACHMENT
  // itself where it applies.
  void ClearAttachment() { m_attach.m_rewards.clear(); }

  long long m_mailUID = 0;
  int m_type = 0;
  std::string m_title;
  std::string m_string;
  CGDateTime m_sendTime;
  // 0 is none of the states above, so a default mail is not counted as unread.
  int m_state = 0;
  CGGeneralRewards m_attach;

  WIRE_FIELDS(m_mailUID, m_type, m_title, m_string, m_sendTime, m_state, m_attach)
};
