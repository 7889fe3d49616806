#pragma once

namespace zivo {

// Ends a `create` factory: the object autoreleased when its init succeeded, else deleted and null.
//   auto* sprite = new Sprite();
//   return finishCreate(sprite, sprite->initWithFile(name));
template <class T>
T* finishCreate(T* object, bool initialised) {
  if (!initialised) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace zivo
