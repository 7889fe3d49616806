#pragma once

#include "engine/base/AffineTransform.h"

namespace zivo {

class Canvas;
struct QuadDraw;

// Fills quads into a canvas: every pixel whose centre falls inside the transformed quad and inside the
// canvas's clip, sampled bilinearly (exactly when the quad lies texel on pixel), multiplied by the colour
// and blended, or marked when the canvas captures a stencil.
class Rasterizer {
 public:
  static void draw(Canvas& canvas, const QuadDraw& quad, const AffineTransform& nodeToWorld);

  // Draws use the build of the pixel loops for the processor's wider instructions where it has them; true
  // keeps them to the baseline build, which draws the same pixels.
  static void useBaselineLoops(bool baseline);
};

}  // namespace zivo
