#include "core/data/XmlTableFile.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

const TiXmlElement* XmlTableFile::Open(const std::string& path, const char* rootName,
                                       TiXmlDocument& document) {
  if (!cardbattle::XmlDataFile::Read(path, document)) {
    GameCommon::GameLog("Load xml %s failed ", path.c_str());
    return nullptr;
  }
  // A document that does not parse to its end is refused whole rather than read in part.
  const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement(rootName);
  if (!root) GameCommon::GameLog("load %s failed!\n", path.c_str());
  return root;
}
