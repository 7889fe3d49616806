#pragma once

#include <memory>
#include <new>
#include <utility>

namespace zivo {

// An allocator whose containers leave new elements of trivial types unset, so that a buffer about to be
// overwritten whole is not first cleared.
template <class T>
struct UninitializedBytes : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedBytes<U>;
  };
  UninitializedBytes() = default;
  template <class U>
  UninitializedBytes(const UninitializedBytes<U>&) noexcept {}

  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

}  // namespace zivo
