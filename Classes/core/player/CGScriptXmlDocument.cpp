/*
 * Loads and saves XML documents by name for scripts. Create turns the name into a resource path
 * and parses the file; Save checks the name, prints the document to memory and passes the bytes to
 * CGFilePath. A document from Create belongs to the caller until it is given to Destroy.
 */
#include "core/player/CGScriptXmlDocument.h"

#include <tinyxml.h>

#include <memory>
#include <vector>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"
#include "core/config/CGFilePath.h"
#include "engine/platform/FileUtils.h"

TiXmlDocument* CGScriptXmlDocument::Create(const char* name) {
  if (name == nullptr) return nullptr;
  GameCommon::GameLog("Load xml %s start............................................ ", name);
  std::string path = zivo::FileUtils::getInstance()->resourcePathOf(name);
  if (path.empty()) GameCommon::GameLog("Load xml %s: not a name in the resource folders", name);
  auto document = std::make_unique<TiXmlDocument>();
  // A document that does not parse is refused whole, as the data tables refuse it.
  if (path.empty() || !cardbattle::XmlDataFile::Read(path, *document) || document->Error()) {
    GameCommon::GameLog("Load xml %s failed ", name);
    return nullptr;
  }
  GameCommon::GameLog("Load xml %s end............................................ ", name);
  return document.release();
}

void CGScriptXmlDocument::Destroy(TiXmlDocument* document) { delete document; }

bool CGScriptXmlDocument::Save(const TiXmlDocument& document, const char* name) {
  if (name == nullptr || !CGFilePath::IsSafeResourceName(name)) {
    GameCommon::GameLog("Save xml %s refused: not a name in the writable folder", name ? name : "(null)");
    return false;
  }
  TiXmlPrinter printer;
  document.Accept(&printer);
  // Size() leaves out the terminating zero, so the file holds only the XML text.
  std::vector<char> bytes(printer.CStr(), printer.CStr() + printer.Size());
  return CGFilePath::SaveFile(CGFilePath::s_writablePath + name, &bytes);
}
