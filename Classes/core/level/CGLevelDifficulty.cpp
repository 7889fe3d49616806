/*
 * Reads one difficulty of a story level: cost, enemy lineup, conditions, special info and the two
 * reward bundles. Only a bad enemy card makes the load fail; the other parts are optional or have
 * defaults.
 */
#include "core/level/CGLevelDifficulty.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

bool CGLevelDifficulty::Load(const TiXmlElement* element, bool battleTrade) {
  m_desc = XmlDataFile::String(element, "desc");
  m_ap = XmlDataFile::Int(element, "ap", 0);
  // Without a Battle child the lineup stays empty and the load goes on.
  if (const TiXmlElement* battle = element->FirstChildElement("Battle")) {
    if (!m_battle.Load(battle)) return false;
  }
  for (const TiXmlElement* e = element->FirstChildElement("Condition"); e;
       e = e->NextSiblingElement("Condition")) {
    m_conditions.emplace_back();
    m_conditions.back().Load(e);
  }
  if (const TiXmlElement* special = element->FirstChildElement("SpecialInfo")) m_specialInfo.SetInfo(special);
  m_reward = LoadOptionalRewards(element, "Reward");
  if (m_reward) m_reward->SetCardAndPoolTradeable(battleTrade);
  m_firstReward = LoadOptionalRewards(element, "FirstReward");
  // Only the card flag is set here; SetCardAndPoolTradeable, used for the normal reward, covers
  // card pools as well.
  if (m_firstReward) m_firstReward->SetCardTradeable(false);
  m_name = XmlDataFile::String(element, "name");
  m_icon = XmlDataFile::Int(element, "icon", 0);
  m_hp = XmlDataFile::Int(element, "HP", 500);
  m_level = XmlDataFile::Int(element, "level", 0);
  m_strategyId = XmlDataFile::Int(element, "StrategyID", 0);
  m_strategyLevel = XmlDataFile::Int(element, "StrategyLevel", 0);
  m_backGround = XmlDataFile::Int(element, "BackGround", 0);
  m_ai = XmlDataFile::Int(element, "AI", 0);
  return true;
}

// Answers true whatever conditions were loaded, and uses neither argument.
bool CGLevelDifficulty::CheckCondition(CGAccountInfo*, cardbattle::CardBattle*) const { return true; }
