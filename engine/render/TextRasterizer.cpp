/*
 * Paints lines of text into a new image, glyph by glyph. Alignment gives the block's top and each
 * line's start; from there a pen advances by the text metrics, while the font face supplies the
 * coverage bitmaps. With a shadow the text is painted twice, black and offset first, then white on
 * top. Coordinates count downwards from the image's top left.
 */
#include "engine/render/TextRasterizer.h"

#include <cmath>

#include "engine/render/Blender.h"
#include "engine/render/FontFace.h"
#include "engine/render/Image.h"
#include "engine/scene/TextMetrics.h"
#include "engine/scene/Utf8.h"

namespace zivo {

namespace {

// Source-over of a glyph's coverage in one colour (straight rgb, alpha scale 0..255).
void blitGlyph(Image& image, const Glyph& glyph, int x0, int y0, const uint8_t rgb[3], unsigned alpha) {
  for (int gy = 0; gy < glyph.height; ++gy) {
    int y = y0 + gy;
    // Glyphs may hang over the picture's edges; rows and columns outside are skipped, or the
    // writes would leave the pixel buffer.
    if (y < 0 || y >= image.getHeight()) continue;
    uint8_t* row = image.row(y);
    const uint8_t* coverage = glyph.coverage.data() + static_cast<size_t>(gy) * glyph.width;
    for (int gx = 0; gx < glyph.width; ++gx) {
      int x = x0 + gx;
      if (x < 0 || x >= image.getWidth() || coverage[gx] == 0) continue;
      // Coverage scaled by the opacity becomes the alpha, and the colour is premultiplied by it:
      // coverage 128 at alpha 128 gives 64, so white turns into 64, 64, 64, 64.
      unsigned a = Blender::div255(coverage[gx] * alpha);
      uint8_t src[4] = {static_cast<uint8_t>(Blender::div255(rgb[0] * a)),
                        static_cast<uint8_t>(Blender::div255(rgb[1] * a)),
                        static_cast<uint8_t>(Blender::div255(rgb[2] * a)), static_cast<uint8_t>(a)};
      Blender(BlendFunc()).blend(src, row + x * 4);
    }
  }
}

}  // namespace

float TextRasterizer::lineStart(float lineWidth, float boxWidth, TextHAlignment alignment) {
  // Goes negative for a line wider than its box: 120 in 100 starts at -10 when centred and at -20
  // when right-aligned.
  switch (alignment) {
    case E_ALIGN_CENTER:
      return (boxWidth - lineWidth) / 2;
    case E_ALIGN_RIGHT:
      return boxWidth - lineWidth;
    default:
      return 0;
  }
}

float TextRasterizer::blockTop(float blockHeight, float boxHeight, TextVAlignment alignment) {
  switch (alignment) {
    case E_VALIGN_CENTER:
      return (boxHeight - blockHeight) / 2;
    case E_VALIGN_BOTTOM:
      return boxHeight - blockHeight;
    default:
      return 0;
  }
}

std::shared_ptr<Image> TextRasterizer::render(const std::vector<std::string>& lines, float fontSize,
                                              const Size& box, TextHAlignment hAlignment,
                                              TextVAlignment vAlignment, const FontFace& face,
                                              const TextMetrics& metrics, const Shadow* shadow) {
  // Rounded up so that a fractional box keeps its last partial pixel: 100.2 gives 101 columns.
  int width = static_cast<int>(std::ceil(box.width));
  int height = static_cast<int>(std::ceil(box.height));
  if (!Image::isAllowedSize(width, height)) return nullptr;
  auto image = std::make_shared<Image>(width, height);
  float lineHeight = metrics.lineHeight(fontSize);
  float ascender = face.ascender(fontSize);
  float glyphHeight = ascender + face.descender(fontSize);
  float top = blockTop(lineHeight * static_cast<float>(lines.size()), box.height, vAlignment);
  const uint8_t white[3] = {255, 255, 255}, black[3] = {0, 0, 0};
  // The shadow goes first, under every line.
  for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
    float dx = pass == 0 ? shadow->offsetX : 0;
    // The offset points upwards and rows run downwards, hence the sign. Pass 0 is skipped without
    // a shadow, so the pointer is not read then.
    float dy = pass == 0 ? -shadow->offsetY : 0;
    unsigned alpha =
        pass == 0
            ? static_cast<unsigned>(std::lround(std::fmin(1.0f, std::fmax(0.0f, shadow->opacity)) * 255))
            : 255;
    for (size_t i = 0; i < lines.size(); ++i) {
      // Centres the glyph height in the line: line height 24, ascender 15 and descender 5 leave 4
      // spare, so the first baseline lies 2 + 15 = 17 below the block's top.
      float baseline =
          top + lineHeight * static_cast<float>(i) + (lineHeight - glyphHeight) / 2 + ascender + dy;
      float pen = lineStart(metrics.width(lines[i], fontSize), box.width, hAlignment) + dx;
      for (const std::string& character : Utf8::characters(lines[i])) {
        Glyph glyph = face.glyph(Utf8::codePoint(character), fontSize);
        // The pen stays fractional and is rounded for each glyph, so errors do not add up:
        // advances of 7.4 put the pen at 0, 7 and 15.
        blitGlyph(*image, glyph, static_cast<int>(std::lround(pen)) + glyph.left,
                  static_cast<int>(std::lround(baseline)) - glyph.top, pass == 0 ? black : white, alpha);
        pen += metrics.advance(character, fontSize);
      }
    }
  }
  return image;
}

}  // namespace zivo
