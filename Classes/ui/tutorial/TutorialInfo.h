#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

// One step of the tutorial.
struct TutorialInfo {
  enum Type { E_PLAIN = 0, E_HOLE = 1, E_HOLE_WITH_FINGER = 2 };

  int m_icon = 0;  // card id of the dialog's portrait; 0: none
  zivo::Vec2 m_position{320, 480};
  // The highlighted area; x and y are its centre, in design points.
  zivo::Rect m_rect;
  // E_HOLE_WITH_FINGER lets taps inside the hole through to the control below.
  int m_type = E_PLAIN;
  std::string m_text;
  std::string m_pic;  // an extra picture in the middle of the screen; empty: none
  int m_pre = 0;      // ms before the step shows itself
  int m_delay = 0;    // ms during which taps are ignored
  int m_nomask = 0;   // a plain step with a non-zero value does not dim the screen
  int m_fingerleft = 0;
  int m_frame = 0;  // 1: a frame around the hole
};
