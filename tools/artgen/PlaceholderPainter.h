#pragma once

#include <memory>
#include <string>

#include "engine/render/FreeTypeTextMetrics.h"

namespace zivo {
class FontFace;
class Image;
}  // namespace zivo

// Paints one placeholder picture: a flat shape for its kind, in a colour taken from its name, with the
// name written across it.
class PlaceholderPainter {
 public:
  // Without a font the pictures carry no names.
  explicit PlaceholderPainter(std::shared_ptr<zivo::FontFace> font);

  // False for an unknown kind.
  bool paint(const std::string& kind, const std::string& name, zivo::Image& picture) const;

 private:
  std::shared_ptr<zivo::FontFace> m_font;
  std::unique_ptr<zivo::FreeTypeTextMetrics> m_metrics;
};
