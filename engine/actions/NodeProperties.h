/*
 * Gives tweens one way to read and write different node properties, each as a value that can be
 * added, subtracted and scaled. Opacity and colour are interpolated in floats and become bytes
 * only when set on the node.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Color3B.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"

namespace zivo {

// The animatable properties of nodes, for PropertyTween and the layout animations.
struct PositionProperty {
  using Value = Vec2;
  static Value get(Node* node) { return node->getPosition(); }
  static void set(Node* node, const Value& value) { node->setPosition(value); }
};

// Both axes travel as one Vec2, so a single tween can scale them by different amounts.
struct ScaleProperty {
  using Value = Vec2;
  static Value get(Node* node) { return Vec2(node->getScaleX(), node->getScaleY()); }
  static void set(Node* node, const Value& value) {
    node->setScaleX(value.x);
    node->setScaleY(value.y);
  }
};

struct RotationProperty {
  using Value = float;
  static Value get(Node* node) { return node->getRotation(); }
  static void set(Node* node, Value value) { node->setRotation(value); }
};

// Clamps before the cast, which would wrap: 300 becomes 255, not 44, and -20 becomes 0. Halves
// round up, so 127.5 gives 128.
inline uint8_t toByte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

struct OpacityProperty {
  using Value = float;
  static Value get(Node* node) { return node->getOpacity(); }
  static void set(Node* node, Value value) { node->setOpacity(toByte(value)); }
};

// A colour in floats, so that it can be interpolated.
struct ColorValue {
  float r = 0, g = 0, b = 0;
  // The three operators a tween needs. Differences may be negative, which bytes could not hold:
  // from 200 to 100 at t = 0.25, red is 200 + (-100 * 0.25) = 175.
  ColorValue operator+(const ColorValue& o) const { return {r + o.r, g + o.g, b + o.b}; }
  ColorValue operator-(const ColorValue& o) const { return {r - o.r, g - o.g, b - o.b}; }
  ColorValue operator*(float s) const { return {r * s, g * s, b * s}; }
};

struct ColorProperty {
  using Value = ColorValue;
  static Value get(Node* node) {
    const Color3B& c = node->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
  }
  static void set(Node* node, const Value& value) {
    node->setColor(Color3B(toByte(value.r), toByte(value.g), toByte(value.b)));
  }
};

// The percentage of a ProgressTimer; other nodes are left alone.
struct ProgressProperty {
  using Value = float;
  // Reads 0 for a node that is no ProgressTimer, so a tween can still start on it.
  static Value get(Node* node) {
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    return timer ? timer->getPercentage() : 0;
  }
  static void set(Node* node, Value value) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(node)) timer->setPercentage(value);
  }
};

}  // namespace zivo
