/*
 * Computes the easing curves. ease() settles the ends and the parameter, then curve() applies the
 * formula of the type, with bounceOut() and elasticOut() as the base that their in and in-out
 * forms mirror.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace zivo {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at the bounces: at t = 1 / 2.75 the first gives 1, and the second gives
// 0.25 + 0.75 = 1.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Divides by the period, so it must not be 0. At t = 0 the sine is -1 and the result 0.
float elasticOut(float t, float period) {
  return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * kPi * 2 / period) + 1;
}

float curve(EasingType type, float t, float p) {
  switch (type) {
    case E_EASE_LINEAR:
      return t;
    case E_EASE_INSTANT:
      return t < 1 ? 0 : 1;
    case E_EASE_IN:
      return std::pow(t, p);
    case E_EASE_OUT:
      return std::pow(t, 1 / p);
    case E_EASE_IN_OUT:
      // The in curve at half size, then its mirror: with p = 2, t = 0.25 gives 0.125 and t = 0.75
      // gives 0.875.
      t *= 2;
      return t < 1 ? 0.5f * std::pow(t, p) : 1 - 0.5f * std::pow(2 - t, p);
    case E_EASE_SINE_IN:
      return 1 - std::cos(t * kPi / 2);
    case E_EASE_SINE_OUT:
      return std::sin(t * kPi / 2);
    case E_EASE_SINE_IN_OUT:
      return -0.5f * (std::cos(kPi * t) - 1);
    case E_EASE_EXPONENTIAL_IN:
      return std::pow(2.0f, 10 * (t - 1));
    case E_EASE_EXPONENTIAL_OUT:
      return 1 - std::pow(2.0f, -10 * t);
    case E_EASE_EXPONENTIAL_IN_OUT:
      t *= 2;
      return t < 1 ? 0.5f * std::pow(2.0f, 10 * (t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    case E_EASE_BACK_IN:
      // Dips below 0 first: t = 0.5 gives about -0.088.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case E_EASE_BACK_OUT:
      t -= 1;
      return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    case E_EASE_BACK_IN_OUT: {
      float s = kBackOvershoot * 1.525f;
      t *= 2;
      if (t < 1) return t * t * ((s + 1) * t - s) / 2;
      t -= 2;
      return t * t * ((s + 1) * t + s) / 2 + 1;
    }
    case E_EASE_ELASTIC_IN:
      return 1 - elasticOut(1 - t, p);
    case E_EASE_ELASTIC_OUT:
      return elasticOut(t, p);
    case E_EASE_ELASTIC_IN_OUT:
      return t < 0.5f ? 0.5f * (1 - elasticOut(1 - 2 * t, p)) : 0.5f * elasticOut(2 * t - 1, p) + 0.5f;
    case E_EASE_BOUNCE_IN:
      return 1 - bounceOut(1 - t);
    case E_EASE_BOUNCE_OUT:
      return bounceOut(t);
    case E_EASE_BOUNCE_IN_OUT:
      return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : bounceOut(2 * t - 1) / 2 + 0.5f;
  }
  return t;
}
}  // namespace

float ease(EasingType type, float t, float parameter) {
  // Makes the ends exact where a formula only comes near: the exponential in curve would give
  // 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  bool elastic = type == E_EASE_ELASTIC_IN || type == E_EASE_ELASTIC_OUT || type == E_EASE_ELASTIC_IN_OUT;
  if (elastic && parameter <= 0) parameter = 0.3f;
  if (!elastic && parameter <= 0) parameter = 2;
  return curve(type, t, parameter);
}

}  // namespace zivo
