#pragma once

#include <vector>

#include "core/level/CGCardLevelInfo.h"

class TiXmlElement;

// The enemy lineup of a level difficulty, one card per `Card` child of its `Battle` element.
struct CGBattleInfo {
  std::vector<CGCardLevelInfo> m_cards;

  bool Load(const TiXmlElement* element) { return CGCardLevelInfo::LoadCards(element, m_cards); }
};
