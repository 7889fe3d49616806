/*
 * Keeps one Touch for each finger that is down and turns its raw events into dispatches. The map
 * owns one reference to each touch from began until finish takes it out. Callbacks may feed events
 * back in, so entries are looked up afresh and removed before an ending is dispatched.
 */
#include "engine/input/TouchInput.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace zivo {

namespace {
TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
}  // namespace

TouchInput::~TouchInput() {
  for (auto& entry : m_touches) entry.second->release();
}

Touch* TouchInput::take(int id) {
  auto it = m_touches.find(id);
  if (it == m_touches.end()) return nullptr;
  Touch* touch = it->second;
  m_touches.erase(it);
  return touch;
}

void TouchInput::began(int id, const Vec2& location) {
  if (m_touches.count(id)) cancelled(id, m_touches[id]->getLocation());
  Touch* touch = Touch::create(id, location);
  // This is the map's reference; create returns an autoreleased touch.
  touch->retain();
  m_touches[id] = touch;
  dispatcher()->touchesBegan({touch});
}

void TouchInput::moved(int id, const Vec2& location) {
  auto it = m_touches.find(id);
  if (it == m_touches.end()) return;
  Touch* touch = it->second;
  // A callback may end or cancel this finger, which gives up the map's reference.
  touch->retain();
  touch->moveTo(location);
  dispatcher()->touchesMoved({touch});
  touch->release();
}

void TouchInput::ended(int id, const Vec2& location) { finish(id, location, false); }

void TouchInput::cancelled(int id, const Vec2& location) { finish(id, location, true); }

void TouchInput::finish(int id, const Vec2& location, bool cancelled) {
  // The map's reference passes to this function, and a nested ending for the same finger finds
  // nothing.
  Touch* touch = take(id);
  if (!touch) return;
  touch->moveTo(location);
  if (cancelled) {
    dispatcher()->touchesCancelled({touch});
  } else {
    dispatcher()->touchesEnded({touch});
  }
  touch->release();
}

void TouchInput::cancelAll() {
  // Starts from begin() each time because callbacks may change the map. Passing the current
  // location makes the reported delta zero.
  while (!m_touches.empty()) {
    auto it = m_touches.begin();
    cancelled(it->first, it->second->getLocation());
  }
}

}  // namespace zivo
