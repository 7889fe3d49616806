#pragma once

#include <string>

class TiXmlDocument;
class TiXmlElement;

// Opens an XML data table: reads the file through the data-file hook and parses it. Returns the root element
// of that name, or null after logging "Load xml %s failed " (unreadable) or "load %s failed!\n" (not
// well-formed, or no such root).
class XmlTableFile {
 public:
  static const TiXmlElement* Open(const std::string& path, const char* rootName, TiXmlDocument& document);
};
