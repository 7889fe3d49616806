#include "core/data/XmlTableFile.h"

#include <tinyxml.h>

#include "common/GameCommon.h"

const TiXmlElement* XmlTableFile::Open(const std::string& path, const char* rootName,
                                       TiXmlDocument& document) {
  std::string text;
  if (!GameCommon::ReadFileData(path, text)) {
    GameCommon::GameLog("Load xml %s failed ", path.c_str());
    return nullptr;
  }
  document.Parse(text.c_str());
  // A document that does not parse to its end is refused whole rather than read in part.
  const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement(rootName);
  if (!root) GameCommon::GameLog("load %s failed!\n", path.c_str());
  return root;
}
