/*
 * Leaves the history points, player counts and boss as they are.
 */
#include "core/player/CGPlayerBossEventInfo.h"

void CGPlayerBossEventInfo::Clear() {
  m_eventid = -1;
  m_pts = 0;
  m_rank = -1;
  m_chance = 0;
  m_lastbossid = -1;
}
