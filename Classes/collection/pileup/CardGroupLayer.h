#pragma once

#include "engine/scene/Layer.h"

// The card-group layer beside the stacked layer base: a plain layer that nothing fills.
class CardGroupLayer : public zivo::Layer {
 public:
  static CardGroupLayer* create();

 private:
  CardGroupLayer() = default;
};
