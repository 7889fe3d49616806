#pragma once

#include <memory>
#include <string>

#include "engine/scene/TextMetrics.h"

namespace zivo {

class FontFace;

// Text sizes from a loaded font: each character's advance and the font's line spacing at the font size.
class FreeTypeTextMetrics : public TextMetrics {
 public:
  explicit FreeTypeTextMetrics(std::shared_ptr<FontFace> face);

  float advance(const std::string& character, float fontSize) const override;
  float lineHeight(float fontSize) const override;

 private:
  std::shared_ptr<FontFace> m_face;
};

}  // namespace zivo
