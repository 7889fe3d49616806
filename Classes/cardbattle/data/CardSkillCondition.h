#pragma once

#include "cardbattle/battle/CardList.h"

namespace cardbattle {

class Card;

// One condition of a skill: which cards must stand on the owner's field.
class CardSkillCondition {
 public:
  enum { E_SPECIAL_CARD = 0, E_MALE_CARDS = 1, E_FEMALE_CARDS = 2, E_SAME_COUNTRY = 3 };

  // False (logged) for a value <= 0 or a type outside 0..3.
  bool SetCondition(int type, int value);
  // Whether the owner's on-field cards meet the condition; the cards that meet it are added to `found` once each.
  bool CheckCondition(Card* owner, CardList& found) const;

  int m_type = -1;
  int m_value = 0;
};

}  // namespace cardbattle
