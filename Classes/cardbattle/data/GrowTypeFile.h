#pragma once

#include <map>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

namespace cardbattle {

// Reads the progression files: <Root><GrowType type="n"><Level .../>...</GrowType>...</Root>. Each GrowType becomes
// one list in `table` (a later GrowType of the same type replaces the earlier list); `readLevel(path, element)`
// makes one entry per Level element. Returns 1, or 0 with the table empty when the file or its root is missing.
template <class Entry, class ReadLevel>
int LoadGrowTypeFile(const std::string& path, const char* rootName, std::map<int, std::vector<Entry>>& table,
                     ReadLevel readLevel) {
  table.clear();
  TiXmlDocument doc;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, rootName, doc);
  if (root == nullptr) return 0;
  for (const TiXmlElement* grow = root->FirstChildElement("GrowType"); grow;
       grow = grow->NextSiblingElement("GrowType")) {
    int type = 0;
    if (!XmlDataFile::QueryInt(grow, "type", type)) {
      GameCommon::GameLog("load %s grow type is null!\n", path.c_str());
      continue;
    }
    std::vector<Entry> levels;
    for (const TiXmlElement* level = grow->FirstChildElement("Level"); level;
         level = level->NextSiblingElement("Level")) {
      levels.push_back(readLevel(path, level));
    }
    table[type] = std::move(levels);
  }
  return 1;
}

// The entry at `index` of a type's list, or `fallback` when the type is missing or the index is below `first` or
// past the end.
template <class Entry>
Entry GrowTypeEntry(const std::map<int, std::vector<Entry>>& table, int type, int index, int first, Entry fallback) {
  auto found = table.find(type);
  if (found == table.end() || index < first || index >= static_cast<int>(found->second.size())) return fallback;
  return found->second[static_cast<size_t>(index)];
}

}  // namespace cardbattle
