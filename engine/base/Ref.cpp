/*
 * Covers the end of an object's life: the final release, the handover to the pool and the notice
 * to one global observer.
 */
#include "engine/base/Ref.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/AutoreleasePool.h"

namespace zivo {

namespace {
Ref::DestroyObserver g_destroyObserver = nullptr;
}

Ref::~Ref() {
  // Derived parts are already destroyed here, so the pointer serves only as an identity.
  if (g_destroyObserver) g_destroyObserver(this);
}

void Ref::releaseLast() {
  if (m_referenceCount == 0) {
    std::fprintf(stderr, "zivo: release of an object without references\n");
    std::abort();
  }
  // Set before the delete so that a release from within the destructor aborts instead of deleting
  // twice.
  m_referenceCount = 0;
  delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

void Ref::setDestroyObserver(DestroyObserver observer) { g_destroyObserver = observer; }

}  // namespace zivo
