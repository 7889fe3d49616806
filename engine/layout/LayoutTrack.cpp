/*
 * Turns the attribute text of a layout into typed property values, moves those values to and from
 * nodes, and builds the actions that animate them. A LayoutProperty selects the branch in each
 * switch and thereby which member of LayoutValue is filled or read, so parse, capture, apply and
 * tweenTo must agree on that member. Text goes through propertyNamed and parse to give a value,
 * which apply sets at once or tweenTo reaches over time. Properties that cannot be blended, and
 * keys with instant easing, become a delay followed by SetValue, which calls back into apply.
 */
#include "engine/layout/LayoutTrack.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/layout/LayoutText.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace zivo {

namespace {
// A cached frame wins over an image file of the same name, because the file is tried only after
// the cache has answered null.
SpriteFrame* frameNamed(const std::string& name) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name)) return frame;
  return SpriteFrame::create(name);
}

// Sets a value when its turn comes in a timeline.
class SetValue : public IntervalAction {
 public:
  static SetValue* create(LayoutProperty property, const LayoutValue& value) {
    auto* action = new SetValue(property, value);
    return finishCreate(action, true);
  }
  void update(float t) override {
    // Progress below 1 is ignored, so the value appears in a single step. With t at 0.99 nothing
    // happens, at 1 the value is applied.
    if (t >= 1 && getTarget()) LayoutProperties::apply(getTarget(), m_property, m_value);
  }

 private:
  SetValue(LayoutProperty property, LayoutValue value) : m_property(property), m_value(std::move(value)) {}
  LayoutProperty m_property;
  LayoutValue m_value;
};
}  // namespace

// A linear search with an exact, case-sensitive match: "scale" is found, "Scale" is not. On false,
// out is left untouched, so the caller must check the result before using it.
bool LayoutProperties::propertyNamed(const std::string& name, LayoutProperty& out) {
  static const struct {
    const char* name;
    LayoutProperty property;
  } kNames[] = {{"position", E_LAYOUT_POSITION}, {"scale", E_LAYOUT_SCALE}, {"rotation", E_LAYOUT_ROTATION},
                {"opacity", E_LAYOUT_OPACITY},   {"color", E_LAYOUT_COLOR}, {"visible", E_LAYOUT_VISIBLE},
                {"frame", E_LAYOUT_FRAME}};
  for (const auto& entry : kNames) {
    if (name == entry.name) {
      out = entry.property;
      return true;
    }
  }
  return false;
}

// Fills the one member of out that belongs to the property and leaves the others alone. A caller
// must not use out after false, since some failures come after the member has been written.
bool LayoutProperties::parse(LayoutProperty property, const std::string& text, LayoutValue& out) {
  switch (property) {
    case E_LAYOUT_POSITION:
      return LayoutText::pair(text, out.pair);
    case E_LAYOUT_SCALE:
      return LayoutText::scale(text, out.pair);
    case E_LAYOUT_ROTATION:
      return LayoutText::number(text, out.number);
    case E_LAYOUT_OPACITY:
      // Both ends are allowed: 0 and 255 pass, 255.5 and -1 fail. The range is tested after the
      // read, so a rejected number can remain in out.
      return LayoutText::number(text, out.number) && out.number >= 0 && out.number <= 255;
    case E_LAYOUT_COLOR:
      return LayoutText::color(text, out.color);
    case E_LAYOUT_VISIBLE:
      return LayoutText::flag(text, out.flag);
    case E_LAYOUT_FRAME:
      // The frame is looked up while the text is parsed, so a sprite frame must already be in the
      // cache by then unless the name is an image file.
      out.frame = frameNamed(text);
      return static_cast<bool>(out.frame);
  }
  return false;
}

// Takes a snapshot that apply can later put back; members of other kinds keep their defaults.
LayoutValue LayoutProperties::capture(Node* node, LayoutProperty property) {
  LayoutValue value;
  switch (property) {
    case E_LAYOUT_POSITION:
      value.pair = node->getPosition();
      break;
    case E_LAYOUT_SCALE:
      value.pair = Vec2(node->getScaleX(), node->getScaleY());
      break;
    case E_LAYOUT_ROTATION:
      value.number = node->getRotation();
      break;
    case E_LAYOUT_OPACITY:
      value.number = node->getOpacity();
      break;
    case E_LAYOUT_COLOR:
      value.color = node->getColor();
      break;
    case E_LAYOUT_VISIBLE:
      value.flag = node->isVisible();
      break;
    case E_LAYOUT_FRAME:
      // A node that is not a Sprite yields a null frame, which apply skips, so restoring such a
      // snapshot changes nothing.
      if (auto* sprite = dynamic_cast<Sprite*>(node)) value.frame = sprite->getDisplayFrame();
      break;
  }
  return value;
}

void LayoutProperties::apply(Node* node, LayoutProperty property, const LayoutValue& value) {
  switch (property) {
    case E_LAYOUT_POSITION:
      node->setPosition(value.pair);
      break;
    case E_LAYOUT_SCALE:
      ScaleProperty::set(node, value.pair);
      break;
    case E_LAYOUT_ROTATION:
      node->setRotation(value.number);
      break;
    case E_LAYOUT_OPACITY:
      OpacityProperty::set(node, value.number);
      break;
    case E_LAYOUT_COLOR:
      node->setColor(value.color);
      break;
    case E_LAYOUT_VISIBLE:
      node->setVisible(value.flag);
      break;
    case E_LAYOUT_FRAME:
      if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (value.frame) sprite->setDisplayFrame(value.frame.get());
      }
      break;
  }
}

FiniteTimeAction* LayoutProperties::tweenTo(LayoutProperty property, const LayoutValue& value, float duration,
                                            EasingType easing, float parameter) {
  // Waiting first makes the switch land at the end of the duration: hiding a node over 0.5 seconds
  // leaves it visible until the 0.5 seconds have passed. The easing and parameter have no effect
  // on discrete properties.
  if (isDiscrete(property) || easing == E_EASE_INSTANT) {
    return Sequence::create(DelayTime::create(duration), SetValue::create(property, value));
  }
  IntervalAction* tween = nullptr;
  switch (property) {
    case E_LAYOUT_POSITION:
      tween = PositionTween::to(duration, value.pair);
      break;
    case E_LAYOUT_SCALE:
      tween = ScaleTween::to(duration, value.pair);
      break;
    case E_LAYOUT_ROTATION:
      tween = RotationTween::to(duration, value.number);
      break;
    case E_LAYOUT_OPACITY:
      tween = OpacityTween::to(duration, value.number);
      break;
    case E_LAYOUT_COLOR:
      // The channels change type but not scale: 255 becomes 255.0, not 1.0.
      tween = ColorTween::to(duration,
                             ColorValue{static_cast<float>(value.color.r), static_cast<float>(value.color.g),
                                        static_cast<float>(value.color.b)});
      break;
    default:
      // Visibility and frame have already returned above, so this is reached only by a value
      // outside the enum.
      return nullptr;
  }
  // Linear needs no wrapper, and parameter is used only by the eased form.
  if (easing == E_EASE_LINEAR) return tween;
  return EaseAction::create(tween, easing, parameter);
}

}  // namespace zivo
