/*
 * Fills a static list of texts from an XML file; a reload replaces the list, and a failed one
 * leaves it empty.
 */
#include "core/config/ClientDesc.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

std::vector<std::string> ClientDesc::m_blessDesc;

bool ClientDesc::LoadXml(const std::string& path) {
  m_blessDesc.clear();
  TiXmlDocument document;
  if (!cardbattle::XmlDataFile::Open(path, document)) return false;
  const TiXmlElement* root = document.FirstChildElement("Configs");
  const TiXmlElement* bless = root ? root->FirstChildElement("BlessDesc") : nullptr;
  for (const TiXmlElement* desc = bless ? bless->FirstChildElement("DescText") : nullptr; desc;
       desc = desc->NextSiblingElement("DescText")) {
    const char* value = desc->Attribute("text");
    // A missing attribute still adds an entry, so list positions keep matching the order of the
    // elements.
    m_blessDesc.push_back(value ? value : "");
  }
  return true;
}

void ClientDesc::Release() { m_blessDesc.clear(); }
