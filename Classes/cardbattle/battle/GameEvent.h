#pragma once

namespace cardbattle {

// A battle event record: its code and a value (-1 unless the code gives it a meaning).
class GameEvent {
 public:
  GameEvent(int type, int value) : m_value(value), m_type(type) {}
  virtual ~GameEvent() = default;

  int m_value;
  int m_type;
};

}  // namespace cardbattle
