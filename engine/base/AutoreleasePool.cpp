/*
 * Collects one entry per addObject call and gives back that many references when cleared.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace zivo {

AutoreleasePool& AutoreleasePool::getInstance() {
  static AutoreleasePool* pool = new AutoreleasePool();
  return *pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
  while (!m_objects.empty()) {
    // Destructors may add objects while the batch is released; those land in m_objects and go in
    // the next round, leaving this loop's iterators valid.
    std::vector<Ref*> batch;
    batch.swap(m_objects);
    for (Ref* object : batch) object->release();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace zivo
