/*
 * Reads the packaged addresses and build version, and combines that version with the resource
 * version from the user configuration.
 */
#include "core/config/CGClientConfig.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"
#include "core/config/CGUserConfig.h"

bool CGClientConfig::Load(const std::string& path) {
  TiXmlDocument document;
  const TiXmlElement* root = cardbattle::XmlDataFile::OpenRoot(path, "Configs", document);
  if (!root) return false;
  const TiXmlElement* update = root->FirstChildElement("UpdateUrl");
  if (!update) {
    GameCommon::GameLog("load %s failed! UpdateUrl is null\n", path.c_str());
    return false;
  }
  const char* updateUrl = update->Attribute("str");
  m_updateUrl = updateUrl ? updateUrl : "";
  if (const TiXmlElement* gameOpen = root->FirstChildElement("GameOpenUrl")) {
    const char* gameOpenUrl = gameOpen->Attribute("str");
    m_gameOpenUrl = gameOpenUrl ? gameOpenUrl : "";
  } else {
    // A missing game-open address is only logged; loading goes on.
    GameCommon::GameLog("load %s failed! gameOpenUrlNode is null\n", path.c_str());
  }
  const TiXmlElement* version = root->FirstChildElement("Version");
  if (!version) {
    GameCommon::GameLog("load %s failed! version is null\n", path.c_str());
    return false;
  }
  int id = 0;
  // Without a readable id the version becomes 0 and Load still succeeds.
  version->QueryIntAttribute("id", &id);
  m_clientVersion = id;
  return true;
}

int CGClientConfig::GetLocalVersion() const {
  CGUserConfig* user = CGUserConfig::GetInstance();
  int resource = user ? user->m_resourceVersion % 10000 : 0;
  // Build 3120005 with resource version 3120007 gives 3 * 1000000 + 12 * 10000 + 7 = 3120007; the
  // build's own last four digits are not used.
  return GetMainVersion() * 1000000 + (m_clientVersion / 10000 % 100) * 10000 + resource;
}
