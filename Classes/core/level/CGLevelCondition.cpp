/*
 * Copies a condition's type and three parameters from its attributes, without interpreting them.
 */
#include "core/level/CGLevelCondition.h"

#include "cardbattle/data/XmlDataFile.h"

void CGLevelCondition::Load(const TiXmlElement* element) {
  cardbattle::XmlDataFile::QueryInts(
      element, {{"type", &m_type}, {"param1", &m_param1}, {"param2", &m_param2}, {"param3", &m_param3}});
}
