/*
 * Reads the bag size steps from XML and finds the price of the next enlargement. A step without a
 * size is dropped, while an unusable currency or price is replaced by a default. The search runs
 * in file order, so the file has to list the sizes ascending.
 */
#include "core/table/CGBagConfig.h"

#include <tinyxml.h>

#include <cstring>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

using cardbattle::XmlDataFile;

namespace {

// Stands in for a price that cannot be read, where the field's own default of 0 would make the
// step free.
constexpr int kDefaultCost = 100;

}  // namespace

int CGBagConfig::Load(const std::string& path) {
  m_costs.clear();
  TiXmlDocument document;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, "Bags", document);
  if (!root) return 0;
  for (const TiXmlElement* e = root->FirstChildElement("Bag"); e; e = e->NextSiblingElement("Bag")) {
    SBagCost step;
    if (!XmlDataFile::QueryInt(e, "max", step.m_max)) {
      GameCommon::GameLog("load %s failed! max not found \n", path.c_str());
      continue;
    }
    const char* type = XmlDataFile::Text(e, "costtype");
    if (type && std::strcmp(type, "gold") == 0) {
      step.m_costType = E_COST_GOLD;
    } else if (type && std::strcmp(type, "ticket") == 0) {
      step.m_costType = E_COST_TICKET;
    } else if (type && std::strcmp(type, "money") == 0) {
      step.m_costType = E_COST_MONEY;
    } else {
      // A missing and an unknown currency both end here; the step is kept and priced in money.
      GameCommon::GameLog("load %s failed! costtype not found \n", path.c_str());
      step.m_costType = E_COST_MONEY;
    }
    if (!XmlDataFile::QueryInt(e, "cost", step.m_cost)) {
      GameCommon::GameLog("load %s failed! cost not found \n", path.c_str());
      step.m_cost = kDefaultCost;
    }
    m_costs.push_back(step);
  }
  return 1;
}

bool CGBagConfig::GetNextCost(int bagSize, SBagCost& next) const {
  for (const SBagCost& step : m_costs) {
    // The size must be strictly larger: with steps 50, 60 and 80, a bag of 60 gets the step to 80.
    if (step.m_max > bagSize) {
      next = step;
      return true;
    }
  }
  return false;
}
