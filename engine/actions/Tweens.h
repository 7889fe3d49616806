/*
 * Names the common tweens by what they do to a node. Each create() only picks the property and one
 * of three modes: to a value, by an amount, or between two given values. In the first two modes
 * the start value is read when the action starts, not when it is created.
 */
#pragma once

#include <cstdint>

#include "engine/actions/NodeProperties.h"
#include "engine/actions/PropertyTween.h"

namespace zivo {

// The standard property actions, each one line over PropertyTween.
using PositionTween = PropertyTween<PositionProperty>;
using ScaleTween = PropertyTween<ScaleProperty>;
using RotationTween = PropertyTween<RotationProperty>;
using OpacityTween = PropertyTween<OpacityProperty>;
using ColorTween = PropertyTween<ColorProperty>;
using ProgressTween = PropertyTween<ProgressProperty>;

struct MoveTo {
  static PositionTween* create(float d, const Vec2& position) { return PositionTween::to(d, position); }
};
struct MoveBy {
  static PositionTween* create(float d, const Vec2& delta) { return PositionTween::by(d, delta); }
};
struct ScaleTo {
  static ScaleTween* create(float d, float scale) { return ScaleTween::to(d, Vec2(scale, scale)); }
  static ScaleTween* create(float d, float sx, float sy) { return ScaleTween::to(d, Vec2(sx, sy)); }
};
struct RotateTo {
  static RotationTween* create(float d, float degrees) { return RotationTween::to(d, degrees); }
};
// The amount is added to the rotation found at each start, so repeated runs keep turning.
struct RotateBy {
  static RotationTween* create(float d, float degrees) { return RotationTween::by(d, degrees); }
};
struct FadeTo {
  static OpacityTween* create(float d, uint8_t opacity) { return OpacityTween::to(d, opacity); }
};
// Fades from the opacity the node has at the start, which need not be 0.
struct FadeIn {
  static OpacityTween* create(float d) { return OpacityTween::to(d, 255); }
};
struct FadeOut {
  static OpacityTween* create(float d) { return OpacityTween::to(d, 0); }
};
struct TintTo {
  static ColorTween* create(float d, uint8_t r, uint8_t g, uint8_t b) {
    return ColorTween::to(d, ColorValue{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
  }
};
// Signed, so that a channel can go down. The sum may leave the byte range and is clamped when set:
// red 200 with dr = 100 reaches 255 at t = 0.55 and stays there.
struct TintBy {
  static ColorTween* create(float d, int16_t dr, int16_t dg, int16_t db) {
    return ColorTween::by(d,
                          ColorValue{static_cast<float>(dr), static_cast<float>(dg), static_cast<float>(db)});
  }
};
struct ProgressTo {
  static ProgressTween* create(float d, float percentage) { return ProgressTween::to(d, percentage); }
};
// Ignores the percentage at the start, so each run covers the same range.
struct ProgressFromTo {
  static ProgressTween* create(float d, float from, float to) { return ProgressTween::fromTo(d, from, to); }
};

}  // namespace zivo
