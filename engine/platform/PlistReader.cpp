/*
 * Parses property-list XML into a tree of engine objects. `readValue` picks a reader by element
 * name, and the dictionary and array readers call it again for their children with the depth
 * raised by one. A null from any level travels up to the top, so a document is converted whole or
 * not at all.
 */
#include "engine/platform/PlistReader.h"

#include <tinyxml.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/XmlParser.h"

namespace zivo {

namespace {

const char* textOf(const TiXmlElement* element) {
  // TinyXML returns null for an element without text; an empty string element must become "" and
  // not a failure.
  const char* text = element->GetText();
  return text ? text : "";
}

Ref* readValue(const TiXmlElement* element, int depth);

Dictionary* readDictionary(const TiXmlElement* element, int depth) {
  Dictionary* dictionary = Dictionary::create();
  for (const TiXmlElement* key = element->FirstChildElement(); key; key = key->NextSiblingElement()) {
    if (key->ValueStr() != "key") return nullptr;
    // Keys and values are siblings that alternate: for a key "a" followed by an integer 7, the 7
    // is stored under "a". A key without a following value fails the whole dictionary.
    const TiXmlElement* value = key->NextSiblingElement();
    if (!value) return nullptr;
    Ref* object = readValue(value, depth + 1);
    if (!object) return nullptr;
    dictionary->setObject(object, textOf(key));
    // Steps onto the value, so the loop's own advance lands on the next key.
    key = value;
  }
  return dictionary;
}

Array* readArray(const TiXmlElement* element, int depth) {
  Array* array = Array::create();
  for (const TiXmlElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
    Ref* object = readValue(item, depth + 1);
    if (!object) return nullptr;
    array->addObject(object);
  }
  return array;
}

Ref* readValue(const TiXmlElement* element, int depth) {
  // The top value has depth 0, so depth 32 is still accepted and 33 is refused, which bounds the
  // recursion.
  if (depth > PlistReader::kMaxDepth) return nullptr;
  const std::string& type = element->ValueStr();
  if (type == "dict") return readDictionary(element, depth);
  if (type == "array") return readArray(element, depth);
  if (type == "true") return String::create("1");
  if (type == "false") return String::create("0");
  if (type == "string" || type == "integer" || type == "real" || type == "date" || type == "data") {
    // Leaf text is kept as written: numbers are not checked and data is not decoded.
    return String::create(textOf(element));
  }
  return nullptr;
}

}  // namespace

Ref* PlistReader::parse(const char* data, size_t size) {
  TiXmlDocument document;
  if (!XmlParser::parse(document, data, size, kMaxDepth + 1)) return nullptr;
  const TiXmlElement* root = document.RootElement();
  if (!root) return nullptr;
  // The plist wrapper is optional; a bare dictionary or array at the top is read too. An empty
  // wrapper gives null.
  if (root->ValueStr() == "plist") root = root->FirstChildElement();
  return root ? readValue(root, 0) : nullptr;
}

Dictionary* PlistReader::readDictionaryFromFile(const std::string& filename) {
  std::vector<char> data;
  if (!FileUtils::getInstance()->readFile(filename, data)) return nullptr;
  // The cast gives null both for a failed parse and for another top-level type such as an array,
  // so both are logged alike.
  auto* dictionary = dynamic_cast<Dictionary*>(parse(data.data(), data.size()));
  if (!dictionary) log("PlistReader: %s is not a property-list dictionary", filename.c_str());
  return dictionary;
}

}  // namespace zivo
