#pragma once

#include <cstddef>
#include <vector>

namespace zivo {

class Ref;

// Holds the references handed over by `Ref::autorelease` until the director drains it after each frame.
// Main thread only.
class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  void addObject(Ref* object);
  // Releases every pending reference; objects autoreleased meanwhile (by destructors) are released too.
  void clear();
  bool contains(const Ref* object) const;
  size_t size() const { return m_objects.size(); }

 private:
  AutoreleasePool() = default;
  std::vector<Ref*> m_objects;
};

}  // namespace zivo
