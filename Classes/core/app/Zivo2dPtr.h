#pragma once

#include "engine/base/Ref.h"

// Owning handle to one reference-counted engine object: holds one reference while set. Assigning retains the
// new object before releasing the old one, so assigning the object already held is safe.
template <class T>
class Zivo2dPtr {
 public:
  Zivo2dPtr() = default;
  explicit Zivo2dPtr(T* object) { *this = object; }
  Zivo2dPtr(const Zivo2dPtr& other) { *this = other.get(); }
  ~Zivo2dPtr() { zivo::releaseAndClear(m_pointer); }

  Zivo2dPtr& operator=(T* object) {
    zivo::assignRetained(m_pointer, object);
    return *this;
  }
  Zivo2dPtr& operator=(const Zivo2dPtr& other) { return *this = other.get(); }

  T* get() const { return m_pointer; }
  T* operator->() const { return m_pointer; }
  operator T*() const { return m_pointer; }

 private:
  T* m_pointer = nullptr;
};
