#pragma once

#include "engine/director/Director.h"

// The centre of the part of the design area that the screen shows.
inline zivo::Vec2 CGVisibleCentre() {
  zivo::Director* director = zivo::Director::getInstance();
  zivo::Size size = director->getVisibleSize();
  zivo::Vec2 origin = director->getVisibleOrigin();
  return zivo::Vec2(origin.x + size.width / 2, origin.y + size.height / 2);
}
