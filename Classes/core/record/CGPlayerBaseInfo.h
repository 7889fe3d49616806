#pragma once

#include <string>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// The player's scalar state: currencies, energies with their timers, progress and totals.
class CGPlayerBaseInfo {
 public:
  enum { E_NORMAL = 0, E_GM = 1, E_ROBOT = 2 };  // m_roletype

  int m_playerId = 0;  // 0 or less: no player created yet
  std::string m_roleName;
  int m_vip = 0;
  int m_level = 0;
  int m_exp = 0;
  int m_Hp = 0;
  int m_cost = 0;
  int m_slot = 0;
  int m_gold = 0;
  int m_money = 0;
  int m_ticket = 0;
  int m_ginseng = 0;
  int m_token = 0;
  short m_bag = 0;
  short m_AP = 0;
  CGDateTime m_APTime;
  CGDateTime m_APExtraTime;
  int m_APTodayRecoverCount = 0;
  CGDateTime m_CreateTime;
  CGDateTime m_LoginTime;
  int m_tutorial = 0;
  int m_totalLogin = 0;
  int m_continuousLogin = 0;
  int m_roletype = E_NORMAL;
  int m_totalpay = 0;
  int m_invited = 0;
  int m_inviteCount = 0;
  int m_headIcon = 0;
  int m_payedMoney = 0;
  int m_PP = 0;
  CGDateTime m_PPTime;
  int m_PPTodayRecoverCount = 0;
  CGDateTime m_PPExtraTime;
  int m_ganoderma = 0;
  std::string m_ip;
  int m_baseValue1 = 0;
  int m_needRename = 0;  // non-zero: the server demands a new name before the home screen

  // On the wire m_PPExtraTime comes before m_PPTodayRecoverCount.
  WIRE_FIELDS(m_playerId, m_roleName, m_vip, m_level, m_exp, m_Hp, m_cost, m_slot, m_gold, m_money, m_ticket,
              m_ginseng, m_token, m_bag, m_AP, m_APTime, m_APExtraTime, m_APTodayRecoverCount, m_CreateTime,
              m_LoginTime, m_tutorial, m_totalLogin, m_continuousLogin, m_roletype, m_totalpay, m_invited,
              m_inviteCount, m_headIcon, m_payedMoney, m_PP, m_PPTime, m_PPExtraTime, m_PPTodayRecoverCount,
              m_ganoderma, m_ip, m_baseValue1, m_needRename)
};
