/*
 * Copies a notice field by field, ignoring null and itself.
 */
#include "core/data/CGNoticeData.h"

void CGNoticeData::clone(const CGNoticeData* other) {
  if (!other || other == this) return;
  m_type = other->m_type;
  m_playerUID = other->m_playerUID;
  m_playerName = other->m_playerName;
  m_noticeTime = other->m_noticeTime;
  m_param = other->m_param;
  m_param2 = other->m_param2;
  m_card.MakeInfo(other->m_card.m_CardID, other->m_card.m_Level, other->m_card.m_Stars);
  // The flags follow MakeInfo so that the copied values stand, whatever the rebuild does to them.
  m_card.m_tradeable = other->m_card.m_tradeable;
  m_card.m_locked = other->m_card.m_locked;
}
