#include "cardbattle/data/XmlDataFile.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/GameCommon.h"

namespace cardbattle {

bool XmlDataFile::Read(const std::string& path, TiXmlDocument& doc) {
  std::string data;
  if (!GameCommon::ReadFileData(path, data)) return false;
  // The XML library reads up to the first zero byte, and it can step a few bytes past a zero that ends a text
  // in the middle of a multi-byte UTF-8 character: the text is cut at its first zero and padded with zeros,
  // so every read stays inside the buffer.
  data.resize(std::strlen(data.c_str()));
  data.append(kParsePadding, '\0');
  doc.Parse(data.c_str());
  return true;
}

bool XmlDataFile::QueryInt(const TiXmlElement* element, const char* name, int& out) {
  const char* text = Text(element, name);
  if (text == nullptr) return false;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (end == text) return false;
  // Out-of-range numbers saturate instead of wrapping.
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  out = static_cast<int>(value);
  return true;
}

void XmlDataFile::QueryInts(const TiXmlElement* element, std::initializer_list<IntAttribute> attributes) {
  for (const IntAttribute& attribute : attributes) QueryInt(element, attribute.name, *attribute.field);
}

int XmlDataFile::Int(const TiXmlElement* element, const char* name, int fallback) {
  int value = fallback;
  QueryInt(element, name, value);
  return value;
}

bool XmlDataFile::QueryFloat(const TiXmlElement* element, const char* name, float& out) {
  const char* text = Text(element, name);
  if (text == nullptr) return false;
  char* end = nullptr;
  // Parsed wide and then narrowed, as the XML library does, so the same text always gives the same float.
  double value = std::strtod(text, &end);
  if (end == text || std::isnan(value)) return false;
  if (value > FLT_MAX) value = FLT_MAX;
  if (value < -FLT_MAX) value = -FLT_MAX;
  out = static_cast<float>(value);
  return true;
}

bool XmlDataFile::Open(const std::string& path, TiXmlDocument& doc) {
  if (Read(path, doc)) return true;
  GameCommon::GameLog("Load xml %s failed ", path.c_str());
  return false;
}

const TiXmlElement* XmlDataFile::OpenRoot(const std::string& path, const char* rootName, TiXmlDocument& doc) {
  if (!Open(path, doc)) return nullptr;
  const TiXmlElement* root = doc.Error() ? nullptr : doc.FirstChildElement(rootName);
  if (root == nullptr) GameCommon::GameLog("load %s failed!\n", path.c_str());
  return root;
}

void XmlDataFile::LogEmptyDocument() { GameCommon::GameLog("empty document"); }

CGDateTime XmlDataFile::DateTime(const TiXmlElement* element, const char* name, const char* fallback) {
  const char* text = Text(element, name);
  CGDateTime date;
  date.SetTime_Str(text ? text : fallback);
  return date;
}

const char* XmlDataFile::Text(const TiXmlElement* element, const char* name) {
  return element == nullptr ? nullptr : element->Attribute(name);
}

std::string XmlDataFile::String(const TiXmlElement* element, const char* name) {
  const char* text = Text(element, name);
  return text ? text : std::string();
}

}  // namespace cardbattle
