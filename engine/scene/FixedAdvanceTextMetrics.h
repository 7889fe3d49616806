#pragma once

#include "engine/scene/TextMetrics.h"

namespace zivo {

// Every ASCII byte is half the font size wide, every multi-byte character the full font size; lines are
// 1.25 font sizes apart.
class FixedAdvanceTextMetrics : public TextMetrics {
 public:
  static constexpr float kAsciiAdvance = 0.5f;
  static constexpr float kWideAdvance = 1.0f;
  static constexpr float kLineHeight = 1.25f;

  float advance(const std::string& character, float fontSize) const override;
  float lineHeight(float fontSize) const override { return fontSize * kLineHeight; }
};

}  // namespace zivo
