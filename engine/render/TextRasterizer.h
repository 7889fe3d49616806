#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/scene/TextAlignment.h"

namespace zivo {

class FontFace;
class Image;
class TextMetrics;

// Draws laid-out lines of text into a picture of a label's size: glyphs from the font, placed by the text
// metrics (so the picture matches the size the label reports), white, to be tinted by the label's colour.
class TextRasterizer {
 public:
  struct Shadow {
    float offsetX = 0;
    float offsetY = 0;  // upwards
    float opacity = 0;  // 0..1
  };

  // Null when the box is empty or too large.
  static std::shared_ptr<Image> render(const std::vector<std::string>& lines, float fontSize, const Size& box,
                                       TextHAlignment hAlignment, TextVAlignment vAlignment,
                                       const FontFace& face, const TextMetrics& metrics,
                                       const Shadow* shadow = nullptr);

  // Where a line of that width starts in a box of that width.
  static float lineStart(float lineWidth, float boxWidth, TextHAlignment alignment);
  // How far below the box's top the first of the lines starts.
  static float blockTop(float blockHeight, float boxHeight, TextVAlignment alignment);
};

}  // namespace zivo
