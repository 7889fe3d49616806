/*
 * Draws a retained sprite cut down to a percentage of its area. The sprite is not added as a
 * child: draw asks it to describe its quad, attaches a coverage test chosen by the type, and hands
 * the quad to the renderer. The tests work on points of the sprite's unit square, so they do not
 * depend on its size or transform.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/QuadDraw.h"
#include "engine/scene/Sprite.h"

namespace zivo {

namespace {

// A pie slice from twelve o'clock, clockwise (counter-clockwise when reversed), around the midpoint, in the
// sprite's unit square.
class RadialCoverage : public QuadCoverage {
 public:
  RadialCoverage(const Vec2& midpoint, float fraction, bool reverse)
      : m_midpoint(midpoint), m_fraction(fraction), m_reverse(reverse) {}
  bool covers(float s, float t) const override {
    // Taking s first makes the angle zero along positive t and growing towards positive s.
    // Negative angles wrap into the second half turn: left of the midpoint, -90 degrees becomes
    // 270 and needs more than 75 percent.
    float angle = std::atan2(s - m_midpoint.x, t - m_midpoint.y);
    if (m_reverse) angle = -angle;
    if (angle < 0) angle += 2 * static_cast<float>(M_PI);
    return angle < m_fraction * 2 * static_cast<float>(M_PI);
  }

 private:
  Vec2 m_midpoint;
  float m_fraction;
  bool m_reverse;
};

// A bar grown from the midpoint: along each axis its length is the fraction where the change rate is 1 and
// the whole side where it is 0; kept inside the square.
class BarCoverage : public QuadCoverage {
 public:
  // With rate (1, 0), fraction 0.25 and midpoint (0, 0.5), x spans -0.125 to 0.125, then shifts to
  // 0 to 0.25, while y spans 0 to 1.
  BarCoverage(const Vec2& midpoint, const Vec2& rate, float fraction) {
    Vec2 half((1 - rate.x + fraction * rate.x) / 2, (1 - rate.y + fraction * rate.y) / 2);
    m_min = Vec2(midpoint.x - half.x, midpoint.y - half.y);
    m_max = Vec2(midpoint.x + half.x, midpoint.y + half.y);
    shiftInside(m_min.x, m_max.x);
    shiftInside(m_min.y, m_max.y);
  }
  bool covers(float s, float t) const override {
    return s >= m_min.x && s < m_max.x && t >= m_min.y && t < m_max.y;
  }

 private:
  // Moves the interval without changing its length, which is at most 1 for rates and fractions
  // from 0 to 1.
  static void shiftInside(float& low, float& high) {
    if (low < 0) {
      high -= low;
      low = 0;
    }
    if (high > 1) {
      low -= high - 1;
      high = 1;
    }
  }
  Vec2 m_min;
  Vec2 m_max;
};

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  if (!sprite) return nullptr;
  auto* timer = new ProgressTimer();
  return finishCreate(timer, timer->initWithSprite(sprite));
}

ProgressTimer::~ProgressTimer() { releaseAndClear(m_sprite); }

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!sprite || !Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (!sprite) return;
  assignRetained(m_sprite, sprite);
  // The size is copied here, so a later resize of the sprite does not reach the timer by itself.
  setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  // Passed on by hand, since cascading only reaches children.
  if (m_sprite) m_sprite->setOpacity(opacity);
}

void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  if (m_sprite) m_sprite->setColor(color);
}

void ProgressTimer::draw(const AffineTransform& nodeToWorld) {
  if (m_percentage <= 0 || !m_sprite) return;
  Renderer* renderer = Director::getInstance()->getRenderer();
  QuadDraw quad;
  if (!renderer->isDrawing() || !m_sprite->describeQuad(quad)) {
    // Without a described quad there is nothing to attach a coverage to, so the sprite draws
    // itself.
    m_sprite->draw(nodeToWorld);
    return;
  }
  float fraction = m_percentage / 100;
  // Both live on the stack because the quad keeps a bare pointer to one during drawQuad.
  RadialCoverage radial(m_midpoint, fraction, m_reverseDirection);
  BarCoverage bar(m_midpoint, m_barChangeRate, fraction);
  // A full timer skips the per-point test.
  if (m_percentage < 100)
    quad.coverage = m_type == E_PROGRESS_RADIAL ? static_cast<const QuadCoverage*>(&radial) : &bar;
  renderer->drawQuad(quad, nodeToWorld);
}

}  // namespace zivo
