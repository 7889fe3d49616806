#pragma once

#include <cstddef>
#include <string>

#include <tinyxml.h>

namespace cardbattle {

// Reading of the XML data tables: the file comes through the data-file hook, attributes are read with defaults.
class XmlDataFile {
 public:
  // Reads the whole file and parses it into `doc`; false when the file cannot be read.
  static bool Read(const std::string& path, TiXmlDocument& doc);

  // The integer attribute, or `fallback` when it is missing or not a number.
  static int Int(const TiXmlElement* element, const char* name, int fallback = 0);
  // Stores the integer attribute in `out`; false (and `out` unchanged) when it is missing or not a number.
  static bool QueryInt(const TiXmlElement* element, const char* name, int& out);
  // Stores the decimal attribute in `out` as a single-precision value; false when missing or not a number.
  static bool QueryFloat(const TiXmlElement* element, const char* name, float& out);
  // The text attribute, or null when it is missing.
  static const char* Text(const TiXmlElement* element, const char* name);

  // Reads the file and calls visit(element) for every child of the root element named `tag`, in file order.
  // False when the file cannot be read ("Load xml %s failed "); a document without root logs "empty document"
  // and visits nothing.
  template <class Visit>
  static bool ForEachRootChild(const std::string& path, const char* tag, Visit visit) {
    TiXmlDocument doc;
    if (!Read(path, doc)) {
      LogUnreadable(path);
      return false;
    }
    const TiXmlElement* root = doc.RootElement();
    if (root == nullptr) LogEmptyDocument();
    for (const TiXmlElement* child = root ? root->FirstChildElement(tag) : nullptr; child;
         child = child->NextSiblingElement(tag)) {
      visit(child);
    }
    return true;
  }

 private:
  static constexpr size_t kParsePadding = 16;

  static void LogUnreadable(const std::string& path);
  static void LogEmptyDocument();
};

}  // namespace cardbattle
