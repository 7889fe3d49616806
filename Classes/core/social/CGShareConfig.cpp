/*
 * Fills the section map from the attributes of one XML element, after emptying it so that a failed
 * load leaves no old settings.
 */
#include "core/social/CGShareConfig.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

bool CGShareConfig::LoadXml(const std::string& path) {
  m_sections.clear();
  TiXmlDocument document;
  const TiXmlElement* root = cardbattle::XmlDataFile::OpenRoot(path, "Shares", document);
  if (!root) return false;
  if (const TiXmlElement* sina = root->FirstChildElement("Sina")) {
    // Creates the section as soon as the element exists, even if none of its attributes does.
    std::map<std::string, std::string>& section = m_sections[kSinaSection];
    for (const char* key : {"appkey", "appsecret", "redirecturl"}) {
      if (const char* value = sina->Attribute(key)) section[key] = value;
    }
  }
  return true;
}
