/*
 * Reads a battle's special rules from XML and turns the first victory condition into display text.
 * SetInfo gathers the child elements into the lists, and getConditionDescription picks a text key
 * by condition type and formats it with the condition's value. That value is a number, a card id
 * or a strategy id depending on the type. Conditions after the first get no text.
 */
#include "cardbattle/records/CardBattleSpecialInfo.h"

#include <tinyxml.h>

#include "cardbattle/CardBattleServices.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/XmlDataFile.h"
#include "common/CGTextFormatter.h"

namespace cardbattle {

namespace {

// Appends one record per child named `tag`; each starts from the previous one so missing attributes carry over.
template <class Record>
void AppendChildren(const TiXmlElement* element, const char* tag, std::vector<Record>& records) {
  // Default values serve the first element, which has no predecessor to inherit from.
  Record previous;
  for (const TiXmlElement* child = element->FirstChildElement(tag); child; child = child->NextSiblingElement(tag)) {
    Record record = previous;
    record.SetInfo(child);
    records.push_back(record);
    // Inheritance chains: a value given only by the first element reaches the third through the
    // second.
    previous = record;
  }
}

template <class... Args>
std::string Describe(const char* key, const Args&... args) {
  // The text is built in a fixed buffer whose size, terminator included, goes to the formatter.
  // The arguments must fit the placeholders of the localized format in number and type.
  char buffer[CardBattleSpecialInfo::kDescriptionCapacity];
  std::string format = CardBattleServices::GetText(key);
  CGTextFormatter::FormatTo(buffer, sizeof buffer, format.c_str(), args...);
  return buffer;
}

// Indexed by the condition type minus E_COUNTRY_FIRST, so the order here must follow the order of
// those types, with one key for each type up to E_COUNTRY_LAST.
const char* const kCountryKeys[] = {"CONDITION_WEI_CARD", "CONDITION_SHU_CARD", "CONDITION_WU_CARD",
                                    "CONDITION_QUN_CARD", "CONDITION_DONGHAN_CARD"};

}  // namespace


// The lists grow with each call, so call clear first when reusing an object. Without a Dialog
// child, or with an id that is missing or not a number, m_dialogId keeps its value.
void CardBattleSpecialInfo::SetInfo(const TiXmlElement* element) {
  if (element == nullptr) return;
  AppendChildren(element, "ExtraCard", m_extraCards);
  AppendChildren(element, "VictoryCondition", m_victoryConditions);
  if (const TiXmlElement* dialog = element->FirstChildElement("Dialog")) {
    XmlDataFile::QueryInt(dialog, "id", m_dialogId);
  }
}

void CardBattleSpecialInfo::clear() {
  m_extraCards.clear();
  m_victoryConditions.clear();
  m_dialogId = 0;
}

std::string CardBattleSpecialInfo::getConditionDescription() const {
  if (m_victoryConditions.empty()) return std::string();
  const SpecialVictoryCondition& condition = m_victoryConditions.front();
  int value = condition.m_value;
  // A negative type or value stands for no describable condition and gives empty text.
  if (condition.m_type < 0 || value < 0) return std::string();
  switch (condition.m_type) {
    case SpecialVictoryCondition::E_ENEMY_ALL_DIED:
      return Describe("CONDITION_ENEMY_ALL_DIED");
    case SpecialVictoryCondition::E_SELF_DEAD_AT_MOST:
      return Describe("CONDITION_SELF_ALL_LIVE", value);
    case SpecialVictoryCondition::E_ENEMY_PLAYER_DIED:
      return Describe("CONDITION_ENEMY_PLAYER_DIED");
    case SpecialVictoryCondition::E_SELF_HP_REMAIN:
      return Describe("CONDITION_SELF_PLAYER_HP_REMAIN", value);
    case SpecialVictoryCondition::E_TURN_LIMIT:
      return Describe("CONDITION_TURN_LIMIT", value);
    case SpecialVictoryCondition::E_ENEMY_CARD_DIED:
    case SpecialVictoryCondition::E_SELF_CARD_ALIVE: {
      // Here the value is a card id, and the text shows the card's name; an unknown id gives empty
      // text instead of a nameless sentence.
      const CardBaseInfo* card = CardBaseInfo::GetCardBaseInfo(value);
      if (card == nullptr) return std::string();
      bool enemy = condition.m_type == SpecialVictoryCondition::E_ENEMY_CARD_DIED;
      return Describe(enemy ? "CONDITION_ENEMY_CARD_DIED" : "CONDITION_SELF_CARD_ALIVE", card->GetName());
    }
    case SpecialVictoryCondition::E_SPECIAL_STRATEGY: {
      // Zero has its own text and must be handled before the lookup, which would treat it as a
      // strategy id.
      if (value == 0) return Describe("CONDITION_SPECIAL_NO_STRATEGY");
      const CardBattleStrategy* strategy = CardBattleStrategy::GetCardBattleStrategy(value);
      if (strategy == nullptr) return std::string();
      return Describe("CONDITION_SPECIAL_STRATEGY", strategy->m_name);
    }
    case SpecialVictoryCondition::E_FEMALE_CARDS:
      return Describe("CONDITION_FEMALE_CARD", value);
    default:
      // Country conditions form a range rather than single cases: type E_COUNTRY_FIRST + 2 takes
      // the third key, CONDITION_WU_CARD.
      if (condition.m_type >= SpecialVictoryCondition::E_COUNTRY_FIRST &&
          condition.m_type <= SpecialVictoryCondition::E_COUNTRY_LAST) {
        return Describe(kCountryKeys[condition.m_type - SpecialVictoryCondition::E_COUNTRY_FIRST], value);
      }
      return std::string();
  }
}

}  // namespace cardbattle
