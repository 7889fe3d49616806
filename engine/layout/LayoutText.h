#pragma once

#include <string>

#include "engine/actions/Easing.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/TextAlignment.h"

namespace zivo {

// Strict readers of the attribute values of the layout format; each answers false for anything but the
// documented form (docs/layout-format.md), numbers included only when finite and within ±kMaxMagnitude.
class LayoutText {
 public:
  static constexpr float kMaxMagnitude = 1e7f;

  static bool number(const std::string& text, float& out);
  static bool integer(const std::string& text, int& out);
  // "x,y".
  static bool pair(const std::string& text, Vec2& out);
  // "s" or "sx,sy".
  static bool scale(const std::string& text, Vec2& out);
  // "r,g,b", each 0..255.
  static bool color(const std::string& text, Color3B& out);
  // "true", "false", "1", "0".
  static bool flag(const std::string& text, bool& out);
  // "x,y,w,h".
  static bool rect(const std::string& text, Rect& out);
  static bool easing(const std::string& text, EasingType& out);
  // "left", "center", "right".
  static bool alignment(const std::string& text, TextHAlignment& out);
  // "normal", "additive" or "src,dst" as GL constants.
  static bool blend(const std::string& text, BlendFunc& out);
};

}  // namespace zivo
