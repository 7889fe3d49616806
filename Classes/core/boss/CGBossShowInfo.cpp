/*
 * Reads a boss lineup from XML and works out the bonus that cards earn against it. The effect
 * cards, factions and sex filled by Load are the shared input of GetEffectDesc, which puts them
 * into words, and CountEffectMatches, which counts how many of them one card meets. The Battle
 * element is converted into the player record of the battle code.
 */
#include "core/boss/CGBossShowInfo.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/XmlDataFile.h"
#include "common/CGTextFormatter.h"
#include "core/level/CGCardLevelInfo.h"

using cardbattle::XmlDataFile;

namespace {

void readIds(const TiXmlElement* element, const char* tag, std::vector<int>& ids) {
  for (const TiXmlElement* e = element->FirstChildElement(tag); e; e = e->NextSiblingElement(tag)) {
    int id = 0;
    // An element without a readable id is skipped, so no placeholder 0 enters the list.
    if (XmlDataFile::QueryInt(e, "id", id)) ids.push_back(id);
  }
}

void readBattleSide(const TiXmlElement* battle, cardbattle::CardBattlePlayerInfo& side) {
  side.m_roleName = XmlDataFile::String(battle, "name");
  XmlDataFile::QueryInts(battle, {{"icon", &side.m_headIcon},
                                  {"level", &side.m_playerLevel},
                                  {"HP", &side.m_playerHP},
                                  {"StrategyID", &side.m_strategyInfo.m_StrategyID},
                                  {"StrategyLevel", &side.m_strategyInfo.m_Level},
                                  {"AI", &side.m_StrategyStartTurn}});
  std::vector<CGCardLevelInfo> cards;
  CGCardLevelInfo::LoadCards(battle, cards);
  for (const CGCardLevelInfo& card : cards) {
    cardbattle::CardInfo info;
    info.m_CardID = card.m_id;
    info.m_Level = card.m_level;
    info.m_Stars = card.m_star;
    side.m_vectorCardInfo.push_back(info);
  }
}

std::string textOf(CGBossShowInfo::TextLookup text, const char* key) {
  // A missing lookup function and a key without text both end as an empty string, since a
  // std::string must not be built from null.
  const char* value = text ? text(key) : nullptr;
  return value ? value : "";
}

}  // namespace

// Expects a newly constructed object: ids and cards are appended to what is there, and absent
// attributes leave defaults such as m_id -1 and m_effectParam 5 in place.
int CGBossShowInfo::Load(const TiXmlElement* element) {
  XmlDataFile::QueryInts(element, {{"id", &m_id},
                                   {"limitTurn", &m_limitTurn},
                                   {"baseHP", &m_baseHp},
                                   {"bossPos", &m_bossPos},
                                   {"effectParam", &m_effectParam}});
  if (const char* name = XmlDataFile::Text(element, "name")) m_name = name;
  readIds(element, "SpecialCard", m_vecEffectCard);
  readIds(element, "SpecialForce", m_vecEffectForce);
  if (const TiXmlElement* sex = element->FirstChildElement("SpecialSex"))
    XmlDataFile::QueryInt(sex, "id", m_EffectSex);
  if (const TiXmlElement* battle = element->FirstChildElement("Battle"))
    readBattleSide(battle, m_battlePlayerInfo);
  return 1;
}

std::string CGBossShowInfo::GetEffectDesc(TextLookup text) const {
  std::string desc;
  for (int cardId : m_vecEffectCard) {
    if (const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(cardId)) {
      desc += definition->GetName();
      desc += ", ";
    }
  }
  for (int faction : m_vecEffectForce) {
    char key[48];
    // The longest key fits: 19 characters of prefix, up to 11 for a negative int and the
    // terminator make 31 of 48 bytes.
    std::snprintf(key, sizeof key, "BOSS_SPECIAL_FORCE_%d", faction);
    desc += textOf(text, key);
    // The separator follows even an empty faction text, and it stays at the end of the description
    // when no sex text comes after it.
    desc += ", ";
  }
  if (m_EffectSex == E_SEX_FEMALE) desc += textOf(text, "BOSS_SPECIAL_SEX_1");
  if (m_EffectSex == E_SEX_MALE) desc += textOf(text, "BOSS_SPECIAL_SEX_2");
  char cut[kEffectDescCapacity];
  CGTextFormatter::CopyCut(desc, cut, sizeof cut);
  return cut;
}

int CGBossShowInfo::CountEffectMatches(int cardId, int faction, bool female) const {
  // Repeated entries count again: a card listed twice that also matches one faction entry and the
  // sex gives 2 + 1 + 1 = 4, or 20 percent at the default m_effectParam of 5.
  int matches = static_cast<int>(std::count(m_vecEffectCard.begin(), m_vecEffectCard.end(), cardId));
  matches += static_cast<int>(std::count(m_vecEffectForce.begin(), m_vecEffectForce.end(), faction));
  if ((m_EffectSex == E_SEX_FEMALE && female) || (m_EffectSex == E_SEX_MALE && !female)) ++matches;
  return matches;
}
