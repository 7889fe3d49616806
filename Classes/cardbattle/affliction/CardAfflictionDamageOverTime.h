#pragma once

#include "cardbattle/affliction/CardAffliction.h"

namespace cardbattle {

// Damage over time: each tick posts the kind's event with the card and deals the value as divine damage; stays.
class CardAfflictionDamageOverTime : public CardAffliction {
 public:
  explicit CardAfflictionDamageOverTime(int eventCode) : m_eventCode(eventCode) {}
  bool exec(CardBattle* battle) override;

 private:
  int m_eventCode;
};

}  // namespace cardbattle
