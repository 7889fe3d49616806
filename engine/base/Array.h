#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace zivo {

// A reference-counted list of retained objects.
class Array : public Ref {
 public:
  static Array* create();
  ~Array() override;

  void addObject(Ref* object);
  void insertObject(Ref* object, size_t index);
  // Null for an index out of range.
  Ref* objectAtIndex(size_t index) const;
  Ref* lastObject() const;
  size_t count() const { return m_objects.size(); }
  bool containsObject(const Ref* object) const;
  // count() when absent.
  size_t indexOfObject(const Ref* object) const;
  void removeObjectAtIndex(size_t index);
  void removeObject(Ref* object);
  void removeAllObjects();

  std::vector<Ref*>::const_iterator begin() const { return m_objects.begin(); }
  std::vector<Ref*>::const_iterator end() const { return m_objects.end(); }

 private:
  Array() = default;
  std::vector<Ref*> m_objects;
};

}  // namespace zivo
