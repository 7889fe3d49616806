#include "core/player/CGScriptXmlDocument.h"

#include <tinyxml.h>

#include <memory>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

TiXmlDocument* CGScriptXmlDocument::Create(const char* path) {
  if (path == nullptr) return nullptr;
  GameCommon::GameLog("Load xml %s start............................................ ", path);
  auto document = std::make_unique<TiXmlDocument>();
  // A document that does not parse is refused whole, as the data tables refuse it.
  if (!cardbattle::XmlDataFile::Read(path, *document) || document->Error()) {
    GameCommon::GameLog("Load xml %s failed ", path);
    return nullptr;
  }
  GameCommon::GameLog("Load xml %s end............................................ ", path);
  return document.release();
}

void CGScriptXmlDocument::Destroy(TiXmlDocument* document) { delete document; }
