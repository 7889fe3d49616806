#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace zivo {

// Engine objects by text key, each retained while it is in the map; iterated in key order.
template <class T>
class RefMap {
 public:
  using Map = std::map<std::string, T*>;

  RefMap() = default;
  RefMap(const RefMap&) = delete;
  RefMap& operator=(const RefMap&) = delete;
  ~RefMap() { clear(); }

  // Replaces what the key held; a null value is ignored.
  void set(const std::string& key, T* value) {
    if (!value) return;
    value->retain();
    auto it = m_values.find(key);
    if (it == m_values.end()) {
      m_values.emplace(key, value);
      return;
    }
    T* old = it->second;
    it->second = value;
    old->release();
  }
  T* get(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : it->second;
  }
  bool contains(const std::string& key) const { return m_values.count(key) > 0; }
  void erase(const std::string& key) {
    eraseIf([&key](const std::string& k, const T*) { return k == key; });
  }
  void eraseValue(const T* value) {
    eraseIf([value](const std::string&, const T* v) { return v == value; });
  }
  // Drops the values that only the map holds.
  void eraseUnused() {
    eraseIf([](const std::string&, const T* v) { return v->getReferenceCount() == 1; });
  }
  template <class Predicate>
  void eraseIf(Predicate predicate) {
    for (auto it = m_values.begin(); it != m_values.end();) {
      if (predicate(it->first, it->second)) {
        T* old = it->second;
        it = m_values.erase(it);
        old->release();
      } else {
        ++it;
      }
    }
  }
  void clear() {
    Map values;
    values.swap(m_values);
    for (auto& entry : values) entry.second->release();
  }
  size_t size() const { return m_values.size(); }
  typename Map::const_iterator begin() const { return m_values.begin(); }
  typename Map::const_iterator end() const { return m_values.end(); }

 private:
  Map m_values;
};

}  // namespace zivo
