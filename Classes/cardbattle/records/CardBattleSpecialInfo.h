#pragma once

#include <string>
#include <vector>

#include "cardbattle/records/SpecialExtraCard.h"
#include "cardbattle/records/SpecialVictoryCondition.h"

namespace cardbattle {

// The special rules of a battle: extra cards, victory conditions and the story dialog to show.
class CardBattleSpecialInfo {
 public:
  static constexpr int kDescriptionCapacity = 256;

  std::vector<SpecialExtraCard> m_extraCards;
  std::vector<SpecialVictoryCondition> m_victoryConditions;
  int m_dialogId = 0;

  // Appends the ExtraCard and VictoryCondition children of `element` (a missing attribute keeps the value of the
  // previous element of the same kind) and reads the first Dialog's id.
  void SetInfo(const TiXmlElement* element);
  void clear();
  // The text of the first victory condition, or empty.
  std::string getConditionDescription() const;

  WIRE_FIELDS(m_extraCards, m_victoryConditions, m_dialogId)
};

}  // namespace cardbattle
