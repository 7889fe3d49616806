/*
 * Holds one reference per entry, so an object added twice is retained twice. Adding retains and
 * removing releases, while lookups hand out pointers without a reference for the caller.
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace zivo {

Array* Array::create() {
  auto* array = new Array();
  array->autorelease();
  return array;
}

Array::~Array() { removeAllObjects(); }

void Array::addObject(Ref* object) {
  if (!object) return;
  object->retain();
  m_objects.push_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
  if (!object) return;
  object->retain();
  // An index past the end appends: 9 in a list of 3 becomes 3.
  m_objects.insert(m_objects.begin() + std::min(index, m_objects.size()), object);
}

Ref* Array::objectAtIndex(size_t index) const {
  return index < m_objects.size() ? m_objects[index] : nullptr;
}

Ref* Array::lastObject() const { return m_objects.empty() ? nullptr : m_objects.back(); }

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) < m_objects.size(); }

// The first match counts. An absent object gives the size, which containsObject reads as false and
// removeObjectAtIndex ignores.
size_t Array::indexOfObject(const Ref* object) const {
  return static_cast<size_t>(std::find(m_objects.begin(), m_objects.end(), object) - m_objects.begin());
}

void Array::removeObjectAtIndex(size_t index) {
  if (index >= m_objects.size()) return;
  Ref* object = m_objects[index];
  // Erased before the release, because a destructor run by it may reach back into this list.
  m_objects.erase(m_objects.begin() + index);
  object->release();
}

void Array::removeObject(Ref* object) { removeObjectAtIndex(indexOfObject(object)); }

void Array::removeAllObjects() {
  // The list is already empty when destructors run, so they can't disturb the loop.
  std::vector<Ref*> objects;
  objects.swap(m_objects);
  for (Ref* object : objects) object->release();
}

}  // namespace zivo
