#pragma once

#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/SpriteFrame.h"

namespace zivo {

class FiniteTimeAction;
class Node;

// The properties a layout animates.
enum LayoutProperty {
  E_LAYOUT_POSITION,
  E_LAYOUT_SCALE,
  E_LAYOUT_ROTATION,
  E_LAYOUT_OPACITY,
  E_LAYOUT_COLOR,
  E_LAYOUT_VISIBLE,
  E_LAYOUT_FRAME,  // a sprite frame, by its name in the sprite-frame cache or by image file
};

// One value of a layout property; only the member of the property's kind is used.
struct LayoutValue {
  Vec2 pair;
  float number = 0;
  Color3B color;
  bool flag = false;
  RefPtr<SpriteFrame> frame;
};

struct LayoutKeyframe {
  float time = 0;
  LayoutValue value;
  // The curve from this key to the next.
  EasingType easing = E_EASE_LINEAR;
  float parameter = 2;
};

// The keyframes of one property of one node in one sequence, in time order.
struct LayoutTrack {
  int sequenceId = -1;
  LayoutProperty property = E_LAYOUT_POSITION;
  std::vector<LayoutKeyframe> keys;
};

// Reads, writes and tweens the layout properties of nodes.
class LayoutProperties {
 public:
  static bool propertyNamed(const std::string& name, LayoutProperty& out);
  static bool isDiscrete(LayoutProperty property) {
    return property == E_LAYOUT_VISIBLE || property == E_LAYOUT_FRAME;
  }
  // A keyframe value; frames come from the sprite-frame cache, else from the image file of that name.
  static bool parse(LayoutProperty property, const std::string& text, LayoutValue& out);
  static LayoutValue capture(Node* node, LayoutProperty property);
  static void apply(Node* node, LayoutProperty property, const LayoutValue& value);
  // Moves the property to the value over the duration (discrete properties switch at its end).
  static FiniteTimeAction* tweenTo(LayoutProperty property, const LayoutValue& value, float duration,
                                   EasingType easing = E_EASE_LINEAR, float parameter = 2);
};

}  // namespace zivo
