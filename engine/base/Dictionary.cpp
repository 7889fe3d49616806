/*
 * Passes storage and reference counting to a RefMap and adds typed lookups on top. Those test the
 * stored object's real type, so a value of another type looks the same as a missing key.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/String.h"
#include "engine/platform/PlistReader.h"

namespace zivo {

Dictionary* Dictionary::create() {
  auto* dictionary = new Dictionary();
  dictionary->autorelease();
  return dictionary;
}

Dictionary* Dictionary::createWithContentsOfFile(const std::string& filename) {
  return PlistReader::readDictionaryFromFile(filename);
}

// The map ignores a null object, so the key keeps its old value; use removeObjectForKey to drop
// it.
void Dictionary::setObject(Ref* object, const std::string& key) { m_objects.set(key, object); }

// The pointer comes without a reference: retain it to keep it past the entry's removal.
Ref* Dictionary::objectForKey(const std::string& key) const { return m_objects.get(key); }

const String* Dictionary::valueForKey(const std::string& key) const {
  return dynamic_cast<const String*>(objectForKey(key));
}

Dictionary* Dictionary::dictionaryForKey(const std::string& key) const {
  return dynamic_cast<Dictionary*>(objectForKey(key));
}

std::string Dictionary::stringForKey(const std::string& key, const std::string& fallback) const {
  const String* value = valueForKey(key);
  // An empty String is still a value and wins over the fallback.
  return value ? value->getString() : fallback;
}

void Dictionary::removeObjectForKey(const std::string& key) { m_objects.erase(key); }

void Dictionary::removeAllObjects() { m_objects.clear(); }

// The keys are copies, so a caller may remove entries while walking them.
std::vector<std::string> Dictionary::allKeys() const {
  std::vector<std::string> keys;
  keys.reserve(m_objects.size());
  for (const auto& entry : m_objects) keys.push_back(entry.first);
  return keys;
}

}  // namespace zivo
