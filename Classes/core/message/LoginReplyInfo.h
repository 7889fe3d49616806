#pragma once

#include <vector>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"
#include "core/activity/CGActivityInfo.h"
#include "core/activity/CGBillboardData.h"
#include "core/record/CGPlayerInfo.h"
#include "core/rank/CGSpecialLevelClientInfo.h"
#include "core/shop/CGShopStruct.h"

// What the login and registration replies both carry: the session, the server clock, the player and the
// schedules the home screens start from.
struct LoginReplyInfo {
  int m_accountId = 0;
  int m_verification = 0;
  CGDateTime m_serverTime;
  CGPlayerInfo m_playerInfo;
  std::vector<CGSpecialLevelClientInfo> m_specialLevels;
  CGBillboardData m_billboard;
  bool m_showLoginReward = false;
  std::vector<CGActivityInfo> m_activities;
  CGShopStruct m_shopStruct;

  WIRE_FIELDS(m_accountId, m_verification, m_serverTime, m_playerInfo, m_specialLevels, m_billboard,
              m_showLoginReward, m_activities, m_shopStruct)
};
