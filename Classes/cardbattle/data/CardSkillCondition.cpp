/*
 * Tests whether the cards on a player's field satisfy one requirement: a given card id, or a
 * number of cards of one sex or faction. SetCondition has to succeed first; CheckCondition then
 * looks for matches and collects them in the caller's list.
 */
#include "cardbattle/data/CardSkillCondition.h"

#include <algorithm>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "common/GameCommon.h"

namespace cardbattle {

namespace {

void AddFound(CardList& found, Card* card) {
  if (std::find(found.begin(), found.end(), card) == found.end()) found.push_back(card);
}

}  // namespace

bool CardSkillCondition::SetCondition(int type, int value) {
  if (value <= 0 || type < E_SPECIAL_CARD || type > E_SAME_COUNTRY) {
    GameCommon::GameLog("CardSkillCondition SetCondition Error");
    return false;
  }
  m_type = type;
  m_value = value;
  return true;
}

bool CardSkillCondition::CheckCondition(Card* owner, CardList& found) const {
  if (owner == nullptr || owner->m_owner == nullptr) return false;
  CardList field = owner->m_owner->GetAllCardsInField();
  if (m_type == E_SPECIAL_CARD) {
    for (Card* card : field) {
      if (card->m_cardId == m_value) {
        AddFound(found, card);
        return true;
      }
    }
    return false;
  }
  if (m_type == E_SAME_COUNTRY && owner->m_baseInfo == nullptr) return false;
  int added = 0;
  for (Card* card : field) {
    bool matches = false;
    if (m_type == E_SAME_COUNTRY) {
      matches = card->m_faction == owner->m_faction;
    } else if (card->m_baseInfo != nullptr) {
      // Only the male and female types get here, so one comparison serves both.
      matches = card->m_baseInfo->IsFemale() == (m_type == E_FEMALE_CARDS);
    }
    if (!matches) continue;
    AddFound(found, card);
    // Counts a card even if found already held it. With m_value 3 and two matches the result is
    // false, yet both stay in found.
    if (++added >= m_value) return true;
  }
  return false;
}

}  // namespace cardbattle
