#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefMap.h"

namespace zivo {

class String;

// A reference-counted map of text keys to retained objects, iterated in key order.
class Dictionary : public Ref {
 public:
  static Dictionary* create();
  // A property-list file whose top level is a dictionary; null (after a log line) when it cannot be read.
  static Dictionary* createWithContentsOfFile(const std::string& filename);

  void setObject(Ref* object, const std::string& key);
  Ref* objectForKey(const std::string& key) const;
  // The value when it is a String, else null.
  const String* valueForKey(const std::string& key) const;
  // The value when it is a Dictionary, else null.
  Dictionary* dictionaryForKey(const std::string& key) const;
  // The text of a String value, or `fallback`.
  std::string stringForKey(const std::string& key, const std::string& fallback = "") const;
  void removeObjectForKey(const std::string& key);
  void removeAllObjects();
  size_t count() const { return m_objects.size(); }
  std::vector<std::string> allKeys() const;

  RefMap<Ref>::Map::const_iterator begin() const { return m_objects.begin(); }
  RefMap<Ref>::Map::const_iterator end() const { return m_objects.end(); }

 private:
  Dictionary() = default;
  RefMap<Ref> m_objects;
};

}  // namespace zivo
