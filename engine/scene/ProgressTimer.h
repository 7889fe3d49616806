#pragma once

#include "engine/scene/Node.h"

namespace zivo {

class Sprite;

// Shows part of a sprite: a pie slice (radial) or a bar, by a percentage from 0 to 100. Colour and opacity
// are the sprite's.
class ProgressTimer : public Node {
 public:
  enum Type { E_PROGRESS_RADIAL, E_PROGRESS_BAR };

  // Null without a sprite.
  static ProgressTimer* create(Sprite* sprite);
  ~ProgressTimer() override;
  virtual bool initWithSprite(Sprite* sprite);

  void setType(Type type) { m_type = type; }
  Type getType() const { return m_type; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return m_percentage; }
  void setReverseDirection(bool reverse) { m_reverseDirection = reverse; }
  bool isReverseDirection() const { return m_reverseDirection; }
  // Radial: the centre; bar: where the bar grows from.
  void setMidpoint(const Vec2& midpoint) { m_midpoint = midpoint; }
  const Vec2& getMidpoint() const { return m_midpoint; }
  // Bar: how much each axis follows the percentage ((1, 0) grows horizontally).
  void setBarChangeRate(const Vec2& rate) { m_barChangeRate = rate; }
  const Vec2& getBarChangeRate() const { return m_barChangeRate; }
  Sprite* getSprite() const { return m_sprite; }
  void setSprite(Sprite* sprite);

  void setOpacity(uint8_t opacity) override;
  void setColor(const Color3B& color) override;
  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  ProgressTimer() = default;

 private:
  Sprite* m_sprite = nullptr;
  Type m_type = E_PROGRESS_RADIAL;
  float m_percentage = 0;
  bool m_reverseDirection = false;
  Vec2 m_midpoint{0.5f, 0.5f};
  Vec2 m_barChangeRate{1, 1};
};

}  // namespace zivo
