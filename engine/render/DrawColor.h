#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"

namespace zivo {

// The colour a node draws with.
struct DrawColor {
  static Color4B premultiplied(const Color3B& color, uint8_t opacity) {
    auto scale = [opacity](uint8_t channel) { return static_cast<uint8_t>((channel * opacity + 127) / 255); };
    return Color4B(scale(color.r), scale(color.g), scale(color.b), opacity);
  }
};

}  // namespace zivo
