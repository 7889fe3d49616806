#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"

namespace zivo {

class Image;

// Which part of a quad is drawn, in the quad's unit square (s to the right, t upwards, both 0..1).
class QuadCoverage {
 public:
  virtual ~QuadCoverage() = default;
  virtual bool covers(float s, float t) const = 0;
};

// One rectangle to draw: in node space, filled with a colour or with a rectangle of a texture.
struct QuadDraw {
  Rect rect;
  // Premultiplied pixels, or null for a solid fill of `color`.
  const Image* texture = nullptr;
  // The texels shown, top-left origin, in the frame's own orientation; a rotated frame lies in the texture
  // turned by 90 degrees (its width runs down the texture).
  Rect source;
  bool rotated = false;
  bool flipX = false;
  bool flipY = false;
  // Premultiplied: multiplies the texels, or is the fill.
  Color4B color;
  BlendFunc blend;
  const QuadCoverage* coverage = nullptr;
};

}  // namespace zivo
