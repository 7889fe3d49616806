#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"

// The per-level values of the player from "ExpConfig.xml": row n belongs to player level n.
class CGPlayerExpConfig : public CGSingleton<CGPlayerExpConfig> {
 public:
  struct SExpConfig {
    int m_exp = 0;  // experience needed to leave the level
    int m_ap = 0;
    int m_cost = 0;  // lineup cost limit
    int m_slot = 0;  // lineup slots
    int m_hp = 0;    // player HP
  };

  // Empties the rows, then one row per `Level`; an attribute missing from a `Level` keeps the row before's
  // value. 0 when the file or its root `Exp` is missing.
  int Load(const std::string& path);

  // The row of the level; outside the table the first row, and a row of zeros when the table is empty.
  SExpConfig GetExp(int level) const;
  int GetMaxLevel() const { return static_cast<int>(m_rows.size()); }

  std::vector<SExpConfig> m_rows;
};
