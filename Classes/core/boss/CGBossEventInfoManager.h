#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/boss/CGBossEventInfo.h"

// The boss events of "SpecialBossLevelInfo.xml", in file order. Events live until the next Load or Clear:
// look them up when needed rather than keeping pointers.
class CGBossEventInfoManager : public CGSingleton<CGBossEventInfoManager> {
 public:
  // An unreadable file keeps the old events; otherwise they are replaced by one per `SpecialLevel`. Card and
  // card-pool rewards of every template are made untradeable. 0 when the file cannot be read or has no
  // `SpecialBossLevelInfo`/`SpecialLevels`.
  int Load(const std::string& path);
  void Clear() { m_events.clear(); }

  int GetEventCount() const { return static_cast<int>(m_events.size()); }
  // Event i in file order, or null.
  const CGBossEventInfo* GetEvent(int index) const;
  // The first event of that configuration id ("slid"), or null.
  const CGBossEventInfo* GetEventByConfigId(int configId) const;

  // Read but not applied to any reward.
  bool m_ptsTrade = true;
  bool m_rankTrade = true;

 private:
  std::vector<CGBossEventInfo> m_events;
};
