/*
 * Creates autoreleased touches and tracks their current, previous and start locations.
 */
#include "engine/input/Touch.h"

#include "engine/director/Director.h"

namespace zivo {

Touch* Touch::create(int id, const Vec2& location) {
  auto* touch = new Touch(id, location);
  touch->autorelease();
  return touch;
}

Touch::Touch(int id, const Vec2& location)
    : m_id(id), m_location(location), m_previousLocation(location), m_startLocation(location) {}

Vec2 Touch::getLocationInView() const { return Director::getInstance()->convertToUI(m_location); }

void Touch::moveTo(const Vec2& location) {
  // Must come first: a move from (10, 10) to (15, 12) then gives a delta of (5, 2).
  m_previousLocation = m_location;
  m_location = location;
}

}  // namespace zivo
