#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace zivo {

// One finger on the screen. Locations are design points with the origin at the bottom left ("GL"
// coordinates); the view form has its origin at the top left.
class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);

  int getId() const { return m_id; }
  Vec2 getLocation() const { return m_location; }
  Vec2 getPreviousLocation() const { return m_previousLocation; }
  Vec2 getStartLocation() const { return m_startLocation; }
  Vec2 getDelta() const { return m_location - m_previousLocation; }
  Vec2 getLocationInView() const;

  void moveTo(const Vec2& location);

 private:
  Touch(int id, const Vec2& location);

  int m_id;
  Vec2 m_location;
  Vec2 m_previousLocation;
  Vec2 m_startLocation;
};

}  // namespace zivo
