/*
 * Loads a victory condition from XML and tests it against a won battle. The type selects the test
 * and the value is its parameter: a limit, a percentage, a card or strategy id, or a minimum
 * count. The static helpers accept a null side and answer as for a side without cards or strategy.
 */
#include "cardbattle/records/SpecialVictoryCondition.h"

#include <tinyxml.h>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/XmlDataFile.h"
#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

namespace {

bool HasDeadCard(CardBattlePlayer* side, int cardId) {
  if (side == nullptr) return false;
  for (Card* card : side->GetAllCardsDied()) {
    if (card->m_cardId == cardId) return true;
  }
  return false;
}

// Each copy of a card counts separately, and a card without base data is left out.
template <class Matches>
int CountCards(CardBattlePlayer* side, Matches matches) {
  if (side == nullptr) return 0;
  int count = 0;
  for (Card* card : side->GetAllCards()) {
    const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(card->m_cardId);
    if (info != nullptr && matches(*info)) ++count;
  }
  return count;
}

}  // namespace

void SpecialVictoryCondition::SetInfo(const TiXmlElement* element) {
  if (element == nullptr) return;
  m_down = XmlDataFile::Int(element, "down", 0) == 1;
  XmlDataFile::QueryInt(element, "type", m_type);
  XmlDataFile::QueryInt(element, "value", m_value);
}


bool SpecialVictoryCondition::check(CardBattle* battle) const {
  if (battle == nullptr || !battle->m_isWin) return false;
  CardBattlePlayer* own = battle->m_player1;
  CardBattlePlayer* enemy = battle->m_player2;
  if (own == nullptr || enemy == nullptr) return false;
  switch (m_type) {
    case E_ENEMY_ALL_DIED:
      return enemy->IsCardsEmpty();
    // The size is cast to int so that a negative m_value compares as negative instead of turning
    // into a huge unsigned number.
    case E_SELF_DEAD_AT_MOST:
      return static_cast<int>(own->GetAllCardsDied().size()) <= m_value;
    case E_ENEMY_PLAYER_DIED:
      return enemy->m_hp <= 0;
    case E_SELF_HP_REMAIN:
      // The value is in whole percent while the HP share is a fraction, so 50 asks for at least
      // 0.5.
      return own->GetPlayerHPPercent() >= static_cast<float>(m_value) / 100.0f;
    case E_TURN_LIMIT:
      // Two battle turns count as one, rounded up: turns 5 and 6 both give 3, turn 7 gives 4. A
      // limit of 3 therefore holds through turn 6.
      return m_value >= (battle->m_turn + 1) / 2;
    case E_ENEMY_CARD_DIED:
      return HasDeadCard(enemy, m_value);
    case E_SELF_CARD_ALIVE:
      return isCardAlive(own, m_value);
    case E_SPECIAL_STRATEGY:
      return getStrategyId(own) == m_value;
    case E_FEMALE_CARDS:
      return getCardsNumOfFemale(own) >= m_value;
    default:
      // The type itself carries the country: types 8 to 12 stand for countries 0 to 4, so type 10
      // counts cards of country 2. Unknown types are never met.
      if (m_type >= E_COUNTRY_FIRST && m_type <= E_COUNTRY_LAST) {
        return getCardsNumOfCountry(own, m_type - E_COUNTRY_FIRST) >= m_value;
      }
      return false;
  }
}

// Looks only for a dead card with this id, so one dead copy is enough for false.
bool SpecialVictoryCondition::isCardAlive(CardBattlePlayer* side, int cardId) { return !HasDeadCard(side, cardId); }

// Returns 0 when the side has no strategy.
int SpecialVictoryCondition::getStrategyId(CardBattlePlayer* side) {
  if (side == nullptr || side->m_strategy == nullptr || side->m_strategy->m_info == nullptr) return 0;
  return side->m_strategy->m_info->m_id;
}

int SpecialVictoryCondition::getCardsNumOfCountry(CardBattlePlayer* side, int country) {
  return CountCards(side, [country](const CardBaseInfo& info) { return info.GetCountry() == country; });
}

int SpecialVictoryCondition::getCardsNumOfFemale(CardBattlePlayer* side) {
  return CountCards(side, [](const CardBaseInfo& info) { return info.IsFemale(); });
}

}  // namespace cardbattle
