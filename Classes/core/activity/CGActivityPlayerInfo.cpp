/*
 * Finds entries by a linear search on the id; since `SetTime` updates before appending, it adds no
 * second entry for an id.
 */
#include "core/activity/CGActivityPlayerInfo.h"

bool CGActivityPlayerInfo::GetTime(int id, CGDateTime& out) const {
  for (const STaken& taken : m_taken) {
    if (taken.m_id == id) {
      out = taken.m_time;
      return true;
    }
  }
  return false;
}

void CGActivityPlayerInfo::SetTime(int id, const CGDateTime& t) {
  for (STaken& taken : m_taken) {
    if (taken.m_id == id) {
      taken.m_time = t;
      return;
    }
  }
  m_taken.push_back({id, t});
}
