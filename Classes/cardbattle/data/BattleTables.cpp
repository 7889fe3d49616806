/*
 * Runs the five table loaders in a fixed order against one folder and collects the file names of
 * those that report failure. A failed table does not stop the ones after it.
 */
#include "cardbattle/data/BattleTables.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"

namespace cardbattle {

std::vector<std::string> BattleTables::Load(const std::string& folder) {
  // An empty folder stays empty, so the names resolve against the working directory; "data"
  // becomes "data/".
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::vector<std::string> failed;
  auto load = [&](const char* file, bool loaded) {
    if (!loaded) failed.push_back(file);
  };
  load("Strategy.xml", CardBattleStrategy::LoadXml(base + "Strategy.xml"));
  load("CardSkill.xml", CardSkill::LoadXml(base + "CardSkill.xml"));
  load("CardBaseInfo.xml", CardBaseInfo::LoadXml(base + "CardBaseInfo.xml") != 0);
  load("NumberConfig.xml", NumberConfig::Create()->Load(base + "NumberConfig.xml") != 0);
  load("Inscription.xml", InscriptionBaseInfo::LoadXml(base + "Inscription.xml") != 0);
  return failed;
}

}  // namespace cardbattle
