#include "account/hub/CGNoticeQueue.h"

#include "engine/platform/UserDefault.h"

void CGNoticeQueue::LoadLastTime() {
  const std::string text = zivo::UserDefault::getInstance()->getStringForKey(kLastTimeKey);
  if (!text.empty()) m_lastNoticeTime.SetTime_Str(text);
}

void CGNoticeQueue::Merge(const std::vector<CGNoticeData>& notices) {
  for (const CGNoticeData& notice : notices) {
    const int64_t time = notice.m_noticeTime.GetTime_t();
    if (!m_noticeQueue.empty() && time <= m_noticeQueue.back().m_noticeTime.GetTime_t()) continue;
    if (time <= m_lastNoticeTime.GetTime_t()) continue;
    if (m_nextNotice.m_type != CGNoticeData::ENT_NONE && time <= m_nextNotice.m_noticeTime.GetTime_t())
      continue;
    if (notice.m_type == CGNoticeData::ENT_SYSTEM) {
      m_noticeQueue.push_front(notice);
    } else {
      m_noticeQueue.push_back(notice);
    }
  }
  if (!m_hasNextNotice) NextNotice();
}

void CGNoticeQueue::NextNotice() {
  // The notice last held stays there once shown, and the ticker asks for the next one every time a text
  // has scrolled by (every frame while it has none to show): the settings are written only for a new time.
  if (IsValid(m_nextNotice.m_noticeTime) &&
      m_nextNotice.m_noticeTime.GetTime_t() != m_lastNoticeTime.GetTime_t()) {
    m_lastNoticeTime = m_nextNotice.m_noticeTime;
    zivo::UserDefault::getInstance()->setStringForKey(kLastTimeKey, m_lastNoticeTime.GetTime_Str());
  }
  if (m_noticeQueue.empty()) {
    m_hasNextNotice = false;
    return;
  }
  m_nextNotice = m_noticeQueue.front();
  m_noticeQueue.pop_front();
  m_hasNextNotice = true;
}

// A notice that never held a real time (the empty one before the first) keeps the last time as it is.
bool CGNoticeQueue::IsValid(const CGDateTime& time) { return time.m_year > 0 && time.GetTime_t() != -1; }
