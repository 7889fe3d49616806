/*
 * Reads the exploration's AP cost and its reward; without a Reward child the load still succeeds
 * with the rewards untouched.
 */
#include "core/level/CGLevelExplore.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

bool CGLevelExplore::Load(const TiXmlElement* element) {
  m_ap = cardbattle::XmlDataFile::Int(element, "ap", 0);
  if (const TiXmlElement* reward = element->FirstChildElement("Reward")) {
    if (!m_rewards.Load(reward)) return false;
    m_rewards.SpreadGoldAndExp();
  }
  return true;
}
