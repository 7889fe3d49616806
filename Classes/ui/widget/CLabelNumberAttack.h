#pragma once

#include "ui/widget/CLabelNumber.h"

// The attack number: blue above its base value, red below; its change label rises over the whole roll.
class CLabelNumberAttack : public CLabelNumber {
 public:
  static CLabelNumberAttack* create(const char* fontFile) { return CreateAs<CLabelNumberAttack>(fontFile); }

  void exec(float dt) override;
  void ShowChangeNumber(int delta) override;
  void updateColor() override;

 protected:
  friend class CLabelNumber;
  CLabelNumberAttack() = default;
};
