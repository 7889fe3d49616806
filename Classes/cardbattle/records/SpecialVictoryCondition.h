#pragma once

#include "common/wire/WireRecord.h"
class TiXmlElement;

namespace cardbattle {

class CardBattle;
class CardBattlePlayer;

// One victory condition of a special battle, checked when the own side has won.
class SpecialVictoryCondition {
 public:
  enum {
    E_ENEMY_ALL_DIED = 0,
    E_SELF_DEAD_AT_MOST = 1,
    E_ENEMY_PLAYER_DIED = 2,
    E_SELF_HP_REMAIN = 3,
    E_TURN_LIMIT = 4,
    E_ENEMY_CARD_DIED = 5,
    E_SELF_CARD_ALIVE = 6,
    E_SPECIAL_STRATEGY = 7,
    E_COUNTRY_FIRST = 8,
    E_COUNTRY_LAST = 12,
    E_FEMALE_CARDS = 13,
  };

  bool m_down = false;
  int m_type = 0;
  int m_value = 0;

  // "down" of exactly 1 is true; a missing "type" or "value" leaves the field.
  void SetInfo(const TiXmlElement* element);

  // False for a null battle or a battle the own side has not won; else whether the condition holds.
  bool check(CardBattle* battle) const;

  static bool isCardAlive(CardBattlePlayer* side, int cardId);
  static int getStrategyId(CardBattlePlayer* side);
  static int getCardsNumOfCountry(CardBattlePlayer* side, int country);
  static int getCardsNumOfFemale(CardBattlePlayer* side);

  WIRE_FIELDS(m_down, m_type, m_value)
};

}  // namespace cardbattle
