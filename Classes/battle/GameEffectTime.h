#pragma once

// A duration of the battle presentation: seconds that follow the battle speed (0.7 x t at speed 1, t / speed
// otherwise) or fixed seconds.
struct GameEffectTime {
  float seconds = 0;
  bool scaled = true;

  static constexpr GameEffectTime Scaled(float seconds) { return GameEffectTime{seconds, true}; }
  static constexpr GameEffectTime Fixed(float seconds) { return GameEffectTime{seconds, false}; }

  // The duration at the battle speed now set.
  float Seconds() const;
};
