/*
 * Fills the card, skill, strategy, inscription and number tables that battle code reads, either
 * from small test fixtures or from the sample resource pack. Both functions load into the same
 * shared tables, so a test calls the one it needs before it builds a battle.
 */
#pragma once

#include <string>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"
#include "support/TestPaths.h"

namespace testsupport {

// Loads the battle definition tables from tests/fixtures/cardbattle (file names relative to that folder).
inline void LoadBattleTables(const std::string& cards = "cards.xml", const std::string& skills = "skills.xml",
                             const std::string& strategies = "strategies.xml",
                             const std::string& inscriptions = "inscriptions.xml") {
  // The trailing slash matters, because the file names are appended directly.
  const std::string folder = fixturePath("cardbattle/");
  cardbattle::CardBaseInfo::LoadXml(folder + cards);
  cardbattle::CardSkill::LoadXml(folder + skills);
  cardbattle::CardBattleStrategy::LoadXml(folder + strategies);
  cardbattle::InscriptionBaseInfo::LoadXml(folder + inscriptions);
  // The numbers file is not a parameter: it stays the same whichever other tables a test picks.
  cardbattle::NumberConfig::Create()->Load(folder + "numbers.xml");
}

// Loads the battle tables of the sample resource pack (resources/).
inline void LoadSampleTables() {
  cardbattle::CardBaseInfo::LoadXml(resourcePath("CardBaseInfo.xml"));
  cardbattle::CardSkill::LoadXml(resourcePath("CardSkill.xml"));
  cardbattle::CardBattleStrategy::LoadXml(resourcePath("Strategy.xml"));
  cardbattle::InscriptionBaseInfo::LoadXml(resourcePath("Inscription.xml"));
  cardbattle::NumberConfig::Create()->Load(resourcePath("NumberConfig.xml"));
}

}  // namespace testsupport
