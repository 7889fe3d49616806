#pragma once

#include "cardbattle/battle/Delegate.h"

namespace cardbattle {
class GameEvent;
}

// The battle-event sink of a screen: hands each event to a member of its target (both must be set).
template <class T>
class EventDelegate : public cardbattle::Delegate {
 public:
  using Handler = void (T::*)(cardbattle::GameEvent*);
  EventDelegate(T* target, Handler handler) : m_target(target), m_handler(handler) {}
  void operator()(cardbattle::GameEvent* event) override {
    if (event && m_target && m_handler) (m_target->*m_handler)(event);
  }

 private:
  T* m_target;
  Handler m_handler;
};
