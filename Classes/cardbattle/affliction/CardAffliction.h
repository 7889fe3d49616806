#pragma once

namespace cardbattle {

class Card;
class CardBattle;

// A status on a battle card, one slot per kind. exec runs in the card's end step; true means it has expired and
// is removed. The card owns its afflictions.
class CardAffliction {
 public:
  enum Kind {
    E_FIRE = 0,
    E_POISON = 1,
    E_BOMB = 2,
    E_NO_ATTACK = 3,
    E_NO_MAGIC = 4,
    E_STUN = 5,
    E_WOUND = 6,
    E_CURSE = 7,
    E_NO_PASSIVE = 8,
    E_KIND_COUNT = 9,
  };

  virtual ~CardAffliction() = default;
  virtual bool exec(CardBattle*) { return true; }

  // A new affliction of the kind's class, or null for a kind outside 0..8.
  static CardAffliction* createAffliction(int kind, int value, Card* card);
  static bool IsValidKind(int kind) { return kind >= 0 && kind < E_KIND_COUNT; }

  int m_value = 0;
  int m_kind = 0;
  Card* m_card = nullptr;
};

}  // namespace cardbattle
