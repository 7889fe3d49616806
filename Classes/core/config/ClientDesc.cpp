#include "core/config/ClientDesc.h"

#include <tinyxml.h>

#include "common/GameCommon.h"

std::vector<std::string> ClientDesc::m_blessDesc;

bool ClientDesc::LoadXml(const std::string& path) {
  m_blessDesc.clear();
  std::string text;
  if (!GameCommon::ReadFileData(path, text)) {
    GameCommon::GameLog("Load xml %s failed ", path.c_str());
    return false;
  }
  TiXmlDocument document;
  document.Parse(text.c_str());
  TiXmlElement* root = document.FirstChildElement("Configs");
  TiXmlElement* bless = root ? root->FirstChildElement("BlessDesc") : nullptr;
  for (TiXmlElement* desc = bless ? bless->FirstChildElement("DescText") : nullptr; desc;
       desc = desc->NextSiblingElement("DescText")) {
    const char* value = desc->Attribute("text");
    m_blessDesc.push_back(value ? value : "");
  }
  return true;
}

void ClientDesc::Release() { m_blessDesc.clear(); }
