#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "common/CGDateTime.h"

namespace cardbattle {

// Reading of the XML data tables: the file comes through the data-file hook, attributes are read with
// defaults.
class XmlDataFile {
 public:
  // Reads the whole file and parses it into `doc`; false when the file cannot be read.
  static bool Read(const std::string& path, TiXmlDocument& doc);
  // Read, logging "Load xml %s failed " when the file cannot be read.
  static bool Open(const std::string& path, TiXmlDocument& doc);
  // Opens a data table: the root element of that name, or null after logging "Load xml %s failed "
  // (unreadable) or "load %s failed!\n" (not well-formed, or no such root). A document that does not parse to
  // its end is refused whole rather than read in part.
  static const TiXmlElement* OpenRoot(const std::string& path, const char* rootName, TiXmlDocument& doc);

  // The integer attribute, or `fallback` when it is missing or not a number.
  static int Int(const TiXmlElement* element, const char* name, int fallback = 0);
  // Stores the integer attribute in `out`; false (and `out` unchanged) when it is missing or not a number.
  static bool QueryInt(const TiXmlElement* element, const char* name, int& out);
  struct IntAttribute {
    const char* name;
    int* field;
  };
  // Stores every integer attribute of the list that is present; the others keep their values.
  static void QueryInts(const TiXmlElement* element, std::initializer_list<IntAttribute> attributes);
  // Stores the decimal attribute in `out` as a single-precision value; false when missing or not a number.
  static bool QueryFloat(const TiXmlElement* element, const char* name, float& out);
  // The date-time attribute in dash-separated form ("2014-3-7-9-5-0"), or `fallback` in that form when
  // missing.
  static CGDateTime DateTime(const TiXmlElement* element, const char* name, const char* fallback);
  // The text attribute, or null when it is missing.
  static const char* Text(const TiXmlElement* element, const char* name);
  // The text attribute, or empty when it is missing.
  static std::string String(const TiXmlElement* element, const char* name);

  // Reads the file and calls visit(element) for every child of the root element named `tag`, in file order.
  // False when the file cannot be read ("Load xml %s failed "); a document without root logs "empty document"
  // and visits nothing.
  template <class Visit>
  static bool ForEachRootChild(const std::string& path, const char* tag, Visit visit) {
    TiXmlDocument doc;
    if (!Open(path, doc)) return false;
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

  static void LogEmptyDocument();
};

}  // namespace cardbattle
