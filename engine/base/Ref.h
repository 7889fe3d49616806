#pragma once

namespace zivo {

// Reference-counted base of every engine object. An object starts with one reference, owned by whoever
// created it; `autorelease` hands that reference to the autorelease pool, which gives it up after the
// current frame. The last `release` deletes the object.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++m_referenceCount; }
  // The last release deletes the object.
  void release() {
    if (m_referenceCount <= 1) {
      releaseLast();
      return;
    }
    --m_referenceCount;
  }
  Ref* autorelease();
  unsigned getReferenceCount() const { return m_referenceCount; }

  // Called from every destructor with the dying object; lets a script bridge forget its handles.
  using DestroyObserver = void (*)(Ref*);
  static void setDestroyObserver(DestroyObserver observer);

 protected:
  Ref() = default;

 private:
  // Out of line: the delete, or the abort on a release without references.
  void releaseLast();

  unsigned m_referenceCount = 1;
};

// Retains `value`, releases the old object of `slot`, stores `value` (either may be null).
template <class T>
void assignRetained(T*& slot, T* value) {
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

template <class T>
void releaseAndClear(T*& slot) {
  if (slot) {
    T* old = slot;
    slot = nullptr;
    old->release();
  }
}

}  // namespace zivo
