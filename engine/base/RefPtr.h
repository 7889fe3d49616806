#pragma once

#include <utility>

namespace zivo {

// Owning handle to one reference-counted engine object (or none): holds one reference while set and gives it
// up when it goes. Assigning retains the new object before releasing the old one, so assigning the object
// already held is safe. `Zivo2dPtr<T>` is the game's name for it.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : m_object(object) {  // NOLINT: converting on purpose
    if (m_object) m_object->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
  RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~RefPtr() { reset(); }

  // Lets go of the object (if any) and holds none.
  void reset() {
    if (T* old = std::exchange(m_object, nullptr)) old->release();
  }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  operator T*() const { return m_object; }  // NOLINT: a handle stands in for its object

 private:
  T* m_object = nullptr;
};

}  // namespace zivo
