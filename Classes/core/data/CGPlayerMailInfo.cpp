/*
 * Searches the mailbox by mail id and counts its unread mails with linear scans over one vector.
 */
#include "core/data/CGPlayerMailInfo.h"

#include <algorithm>

// The count is a snapshot: removing a mail or changing its state does not update it, so call this
// again afterwards.
void CGPlayerMailInfo::CalcUnreadCount() {
  m_mailUnreadCount =
      static_cast<int>(std::count_if(m_mails.begin(), m_mails.end(), [](const CGMailData& mail) {
        return mail.m_state == CGMailData::ES_UNREAD;
      }));
}

std::vector<CGMailData>::iterator CGPlayerMailInfo::findMail(long long uid) {
  return std::find_if(m_mails.begin(), m_mails.end(),
                      [uid](const CGMailData& mail) { return mail.m_mailUID == uid; });
}

// The pointer leads into m_mails, and erasing or adding mails can invalidate it.
CGMailData* CGPlayerMailInfo::GetMailData(long long uid) {
  auto it = findMail(uid);
  return it == m_mails.end() ? nullptr : &*it;
}

void CGPlayerMailInfo::RemoveMailData(long long uid) {
  auto it = findMail(uid);
  if (it != m_mails.end()) m_mails.erase(it);
}
