#pragma once

#include "engine/actions/IntervalAction.h"

namespace zivo {

// Waits; useful in sequences.
class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(float duration);
  void update(float) override {}

 private:
  DelayTime() = default;
};

}  // namespace zivo
