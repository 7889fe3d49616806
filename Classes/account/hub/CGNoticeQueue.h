#pragma once

#include <deque>
#include <vector>

#include "common/CGDateTime.h"
#include "core/data/CGNoticeData.h"

// The server notices waiting for the hub frame's ticker: the queue, the notice held to show next and the time
// of the last notice shown, which survives restarts under the user-defaults key "tip_time".
class CGNoticeQueue {
 public:
  static constexpr const char* kLastTimeKey = "tip_time";

  // Reads "tip_time"; an empty text leaves the time as it is.
  void LoadLastTime();
  // Each notice of the reply in order: skipped when it is not later than the last queued notice, than the
  // last notice shown, or than the notice held (one of type other than 0); otherwise a system notice goes to
  // the front and any other to the back. Then, when nothing is held, NextNotice.
  void Merge(const std::vector<CGNoticeData>& notices);
  // The held notice's time, when valid, becomes the last shown and is saved (when it is not that already);
  // then the first queued notice, if any, is held.
  void NextNotice();

  bool HasNextNotice() const { return m_hasNextNotice; }
  const CGNoticeData& GetNextNotice() const { return m_nextNotice; }
  // The held notice has been shown.
  void ClearHeld() { m_hasNextNotice = false; }
  const std::deque<CGNoticeData>& GetQueue() const { return m_noticeQueue; }
  const CGDateTime& GetLastNoticeTime() const { return m_lastNoticeTime; }

 private:
  static bool IsValid(const CGDateTime& time);

  std::deque<CGNoticeData> m_noticeQueue;
  CGNoticeData m_nextNotice;
  bool m_hasNextNotice = false;
  CGDateTime m_lastNoticeTime;
};
