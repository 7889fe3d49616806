/*
 * Turns a kind and a name into a picture: the kind sets brightness, opacity and border, the hash
 * of the name sets the colour, and rectangles are filled through a canvas whose y axis points up.
 * paint is the way in and hands the kind "charmap" to paintCharacters, which fills no ground. Both
 * write through drawText, which needs the metrics the constructor makes from the font, so they
 * return before it when there is no font.
 */
#include "PlaceholderPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/DrawColor.h"
#include "engine/render/FontFace.h"
#include "engine/render/Image.h"
#include "engine/render/QuadDraw.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextRasterizer.h"

namespace {

struct Style {
  zivo::Color3B fill;
  uint8_t opacity;
  int border;
};

// The hash modulo the eight palette entries picks the colour: a hash of 10 gives entry 2, {70,
// 140, 90}. Another standard library may hash the same name differently.
zivo::Color3B hueOf(const std::string& name) {
  size_t hash = std::hash<std::string>()(name);
  static const zivo::Color3B palette[] = {{70, 110, 170}, {150, 80, 60},  {70, 140, 90},  {140, 110, 50},
                                          {110, 80, 150}, {60, 130, 140}, {160, 70, 110}, {100, 100, 110}};
  return palette[hash % (sizeof palette / sizeof palette[0])];
}

zivo::Color3B scaled(const zivo::Color3B& c, float f) {
  auto one = [f](uint8_t v) { return static_cast<uint8_t>(std::min(255.0f, v * f)); };
  return zivo::Color3B(one(c.r), one(c.g), one(c.b));
}

bool styleFor(const std::string& kind, const std::string& name, Style& style) {
  zivo::Color3B hue = hueOf(name);
  if (kind == "background") {
    style = {scaled(hue, 0.45f), 255, 0};
  } else if (kind == "panel") {
    style = {scaled(hue, 0.8f), 230, 3};
  } else if (kind == "button") {
    // Names ending in 2 are the pressed state, in 3 the disabled one.
    std::string stem = name.substr(0, name.find_last_of('.'));
    // An empty stem counts as state 1, because back() on an empty string is undefined.
    char last = stem.empty() ? '1' : stem.back();
    style = {last == '3' ? zivo::Color3B(120, 120, 120) : scaled(hue, last == '2' ? 0.7f : 1.2f), 255, 4};
  } else if (kind == "title") {
    style = {scaled(hue, 1.1f), 255, 2};
  } else if (kind == "bar") {
    style = {scaled(hue, 1.3f), 255, 2};
  } else if (kind == "card") {
    style = {scaled(hue, 1.0f), 255, 8};
  } else if (kind == "icon") {
    style = {scaled(hue, 1.2f), 255, 3};
  } else if (kind == "effect") {
    style = {scaled(hue, 1.3f), 200, 2};
  } else {
    return false;
  }
  return true;
}

void fillRect(zivo::Canvas& canvas, const zivo::Rect& rect, const zivo::Color3B& color, uint8_t opacity) {
  zivo::QuadDraw quad;
  quad.rect = rect;
  quad.color = zivo::DrawColor::premultiplied(color, opacity);
  zivo::Rasterizer::draw(canvas, quad, zivo::AffineTransform::identity());
}

}  // namespace

PlaceholderPainter::PlaceholderPainter(std::shared_ptr<zivo::FontFace> font) : m_font(std::move(font)) {
  // Tests the member, since the parameter has been moved from and is null by now.
  if (m_font) m_metrics = std::make_unique<zivo::FreeTypeTextMetrics>(m_font);
}

bool PlaceholderPainter::paint(const std::string& kind, const std::string& name, zivo::Image& picture) const {
  if (kind == "charmap") return !picture.isEmpty() && paintCharacters(picture);
  Style style;
  if (!styleFor(kind, name, style) || picture.isEmpty()) return false;
  float w = static_cast<float>(picture.getWidth()), h = static_cast<float>(picture.getHeight());
  zivo::Canvas canvas(picture, zivo::AffineTransform::make(1, 0, 0, -1, 0, h));
  if (style.border > 0) {
    // The border takes at most a quarter of the shorter side, so small pictures keep a middle: 8
    // pixels high with border 3 gives 2, leaving 4 inside.
    float b = std::min(static_cast<float>(style.border), std::min(w, h) / 4);
    fillRect(canvas, zivo::Rect(0, 0, w, h), scaled(style.fill, 0.5f), style.opacity);
    fillRect(canvas, zivo::Rect(b, b, w - 2 * b, h - 2 * b), style.fill, style.opacity);
  } else {
    fillRect(canvas, zivo::Rect(0, 0, w, h), style.fill, style.opacity);
  }
  if (!m_font) return true;

  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  // "ui/ok1.png" ends up as "ok1".
  std::string label = name.substr(name.find_last_of('/') + 1);
  label = label.substr(0, label.find_last_of('.'));
  float size = std::min(h * 0.4f, 28.0f);
  float width = m_metrics->width(label, size);
  // Shrinks the label in proportion to fill 90% of the width: 180 wide at size 28 in a 100 wide
  // picture gives 28 * 90 / 180 = 14.
  if (width > w * 0.9f) size *= w * 0.9f / width;
  if (size < 6) return true;
  drawText(canvas, label, size, zivo::Rect(0, 0, w, h));
  return true;
}

bool PlaceholderPainter::paintCharacters(zivo::Image& picture) const {
  const float h = static_cast<float>(picture.getHeight());
  // A height of 30 gives cells of 20, so a width of 240 holds twelve characters, "." to "9". A
  // height of 1 gives a cell of 0, which must return before the division below.
  const float cell = std::floor(h * 2 / 3);
  if (!m_font || cell < 1) return true;
  zivo::Canvas canvas(picture, zivo::AffineTransform::make(1, 0, 0, -1, 0, h));
  const int cells = static_cast<int>(static_cast<float>(picture.getWidth()) / cell);
  for (int i = 0; i < cells; ++i) {
    const std::string character(1, static_cast<char>(kFirstCharacter + i));
    drawText(canvas, character, h * 0.8f, zivo::Rect(cell * static_cast<float>(i), 0, cell, h));
  }
  return true;
}

void PlaceholderPainter::drawText(zivo::Canvas& canvas, const std::string& text, float size,
                                  const zivo::Rect& cell) const {
  const zivo::FreeTypeTextMetrics& metrics = *m_metrics;
  zivo::TextBlock block = metrics.layout(text, size, 0);
  zivo::Size box(cell.size.width, metrics.lineHeight(size));
  std::shared_ptr<zivo::Image> rendered = zivo::TextRasterizer::render(
      block.lines, size, box, zivo::E_ALIGN_CENTER, zivo::E_VALIGN_TOP, *m_font, metrics);
  if (!rendered) return;
  zivo::QuadDraw quad;
  quad.texture = rendered.get();
  quad.source =
      zivo::Rect(0, 0, static_cast<float>(rendered->getWidth()), static_cast<float>(rendered->getHeight()));
  // The renderer centres the line across the cell; the height is centred here, rounded down to a
  // whole pixel.
  quad.rect =
      zivo::Rect(cell.origin.x, cell.origin.y + std::floor((cell.size.height - quad.source.size.height) / 2),
                 quad.source.size.width, quad.source.size.height);
  zivo::Rasterizer::draw(canvas, quad, zivo::AffineTransform::identity());
}
