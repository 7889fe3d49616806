#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/boss/CGBossShowInfo.h"

// The boss lineups of "SpecialBossLevelInfo.xml", in file order.
class CGBossShowInfoManager : public CGSingleton<CGBossShowInfoManager> {
 public:
  // Removes the old lineups, then one per `BossInfo` of `BossInfoList`; 0 when the file cannot be read or has
  // no `BossInfoList`.
  int Load(const std::string& path);
  void Clear() { m_shows.clear(); }

  // Copies the first lineup of that id; false when there is none.
  bool GetBossShowInfo(int id, CGBossShowInfo& out) const;
  // The first lineup of that id, or null; valid until the next Load.
  const CGBossShowInfo* FindBossShowInfo(int id) const;

  int GetShowCount() const { return static_cast<int>(m_shows.size()); }

 private:
  std::vector<CGBossShowInfo> m_shows;
};
