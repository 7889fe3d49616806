/*
 * Fills per-type integer lists through the shared grow-type loader and reads them back by
 * position.
 */
#include "cardbattle/data/NumberConfig.h"

#include "cardbattle/data/GrowTypeFile.h"

namespace cardbattle {

int NumberConfig::Load(const std::string& path) {
  return LoadGrowTypeFile(path, "NumberConfig", m_values, [](const std::string& file, const TiXmlElement* level) {
    // A level whose Value is missing or not a number is logged and yields 1.
    int value = 1;
    if (!XmlDataFile::QueryInt(level, "Value", value)) GameCommon::GameLog("load %s number is null!\n", file.c_str());
    return value;
  });
}

int NumberConfig::GetNumber(int type, int index) const { return GrowTypeEntry(m_values, type, index, 0, 0); }

}  // namespace cardbattle
