#pragma once

#include <vector>

class TiXmlElement;

// An enemy card of a level or campaign floor: card id, level and stars.
struct CGCardLevelInfo {
  int m_id = 0;
  int m_level = 1;
  int m_star = 1;

  // A `Card` element; false when it has no "id".
  bool Load(const TiXmlElement* element);
  // One card per `Card` child of `parent`, in file order; false at the first card that fails.
  static bool LoadCards(const TiXmlElement* parent, std::vector<CGCardLevelInfo>& cards);
};
