#pragma once

#include "ui/widget/CLabelNumber.h"

// The HP number: red at a quarter of the maximum or below, yellow at half or below, blue above the maximum;
// its change label holds still for 10 frames, rises over 40 and fades over the last 10.
class CLabelNumberHP : public CLabelNumber {
 public:
  static CLabelNumberHP* create(const char* fontFile) { return CreateAs<CLabelNumberHP>(fontFile); }

  void exec(float dt) override;
  void updateColor() override;

 protected:
  friend class CLabelNumber;
  CLabelNumberHP() = default;
};
