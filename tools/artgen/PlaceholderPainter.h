#pragma once

#include <memory>
#include <string>

#include "engine/render/FreeTypeTextMetrics.h"

namespace zivo {
class Canvas;
class FontFace;
class Image;
struct Rect;
}  // namespace zivo

// Paints one placeholder picture: a flat shape for its kind, in a colour taken from its name, with the
// name written across it. The kind "charmap" paints a character map instead: white characters from "." on,
// one to a cell two thirds as wide as the picture is high, on a clear ground.
class PlaceholderPainter {
 public:
  static constexpr char kFirstCharacter = '.';

  // Without a font the pictures carry no names.
  explicit PlaceholderPainter(std::shared_ptr<zivo::FontFace> font);

  // False for an unknown kind.
  bool paint(const std::string& kind, const std::string& name, zivo::Image& picture) const;

 private:
  bool paintCharacters(zivo::Image& picture) const;
  // Draws `text` in white, centred in `cell` of the canvas's picture.
  void drawText(zivo::Canvas& canvas, const std::string& text, float size, const zivo::Rect& cell) const;

  std::shared_ptr<zivo::FontFace> m_font;
  std::unique_ptr<zivo::FreeTypeTextMetrics> m_metrics;
};
