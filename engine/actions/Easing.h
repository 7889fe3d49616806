#pragma once

namespace zivo {

enum EasingType {
  E_EASE_LINEAR,
  E_EASE_INSTANT,  // the start value until the end, then the end value
  E_EASE_IN,       // t^rate
  E_EASE_OUT,
  E_EASE_IN_OUT,
  E_EASE_SINE_IN,
  E_EASE_SINE_OUT,
  E_EASE_SINE_IN_OUT,
  E_EASE_EXPONENTIAL_IN,
  E_EASE_EXPONENTIAL_OUT,
  E_EASE_EXPONENTIAL_IN_OUT,
  E_EASE_BACK_IN,
  E_EASE_BACK_OUT,
  E_EASE_BACK_IN_OUT,
  E_EASE_ELASTIC_IN,  // parameter: the period (0.3 when 0)
  E_EASE_ELASTIC_OUT,
  E_EASE_ELASTIC_IN_OUT,
  E_EASE_BOUNCE_IN,
  E_EASE_BOUNCE_OUT,
  E_EASE_BOUNCE_IN_OUT,
};

// Maps progress t in 0..1 through the easing curve; every curve maps 0 to 0 and 1 to 1. `parameter` is the
// rate of the power curves and the period of the elastic ones.
float ease(EasingType type, float t, float parameter = 2);

}  // namespace zivo
