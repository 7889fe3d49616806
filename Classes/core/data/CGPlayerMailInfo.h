#pragma once

#include <vector>

#include "common/wire/WireRecord.h"
#include "core/data/CGMailData.h"

// The player's mailbox.
class CGPlayerMailInfo {
 public:
  // Counts the mails in state unread.
  void CalcUnreadCount();
  // The first mail with that id, or null.
  CGMailData* GetMailData(long long uid);
  // Removes the first mail with that id, if any.
  void RemoveMailData(long long uid);

  int m_mailUnreadCount = 0;
  std::vector<CGMailData> m_mails;

  WIRE_FIELDS(m_mailUnreadCount, m_mails)

 private:
  std::vector<CGMailData>::iterator findMail(long long uid);
};
