#pragma once

#include <cstddef>
#include <map>

#include "engine/base/Vec2.h"

namespace zivo {

class Touch;

// Turns raw finger events (by finger id, in design points) into Touch objects and hands them to the
// director's TouchDispatcher. The host, the GL view and tests feed it.
class TouchInput {
 public:
  TouchInput() = default;
  ~TouchInput();
  TouchInput(const TouchInput&) = delete;
  TouchInput& operator=(const TouchInput&) = delete;

  // A began for a finger that is already down cancels its old touch first.
  void began(int id, const Vec2& location);
  // Events of fingers that are not down are ignored.
  void moved(int id, const Vec2& location);
  void ended(int id, const Vec2& location);
  void cancelled(int id, const Vec2& location);
  void cancelAll();
  size_t activeTouches() const { return m_touches.size(); }

 private:
  Touch* take(int id);
  void finish(int id, const Vec2& location, bool cancelled);
  std::map<int, Touch*> m_touches;
};

}  // namespace zivo
