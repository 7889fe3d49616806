#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/level/CGLevelDifficulty.h"
#include "core/level/CGLevelExplore.h"

class TiXmlElement;

// A story level (`Story` element) with its difficulties in file order.
class CGLevelInfo {
 public:
  // Reads a fresh record. False when it has no "id" or when its exploration or a difficulty fails.
  bool Load(const TiXmlElement* element, bool battleTrade);

  // Difficulty 0..2, or null.
  const CGLevelDifficulty* GetDifficulty(int index) const;

  int m_id = 0;
  int m_preid = -1;  // the level that must be cleared first; below 0: none
  int m_mode = 0;
  std::string m_name;
  std::string m_desc;
  std::string m_warning;
  int m_x = 0;
  int m_y = 0;
  int m_startTime = -1;
  int m_endTime = -1;
  std::optional<CGLevelExplore> m_explore;
  std::vector<CGLevelDifficulty> m_difficulties;
};
