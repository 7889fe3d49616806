/*
 * A plain wire record whose three ids stay at -1 and hit points at 0 until they are filled.
 */
#pragma once

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// One boss of the boss event.
struct CGBossInfo {
  int m_roleid = -1;
  int m_eventid = -1;
  int m_showid = -1;
  int m_currentHp = 0;
  int m_maxHp = 0;
  CGDateTime m_bornTime;

  WIRE_FIELDS(m_roleid, m_eventid, m_showid, m_currentHp, m_maxHp, m_bornTime)
};
