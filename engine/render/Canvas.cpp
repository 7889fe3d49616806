/*
 * Keeps the clipping state that draws consult, as two stacks whose tops are already combined with
 * what lies below them, so a draw tests one rectangle and one mask. A stencil goes through
 * beginStencil, the draws that mark it, endStencil, the draws it masks, and popStencil. Nested
 * stencils take a level of their own, which keeps the begin and pop calls paired.
 */
#include "engine/render/Canvas.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/PendingFill.h"

namespace zivo {

Canvas::Canvas(Image& target, const AffineTransform& worldToPixel)
    : m_target(target), m_projection(worldToPixel), m_width(target.getWidth()), m_height(target.getHeight()) {
  m_scissors.push_back(PixelBounds{0, 0, m_width, m_height});
}

Image& Canvas::getTarget() const {
  if (m_pendingFill) m_pendingFill->finish();
  return m_target;
}

void Canvas::clear(Color4B premultiplied) { getTarget().fill(premultiplied); }

void Canvas::pushScissor(const Rect& worldRect) {
  Rect pixels = m_projection.apply(worldRect);
  PixelBounds box{
      static_cast<int>(std::lround(pixels.getMinX())), static_cast<int>(std::lround(pixels.getMinY())),
      static_cast<int>(std::lround(pixels.getMaxX())), static_cast<int>(std::lround(pixels.getMaxY()))};
  m_scissors.push_back(m_scissors.back().intersect(box));
}

void Canvas::popScissor() {
  // The bottom entry is the target's own bounds and stays, so getClipBounds has one to return.
  if (m_scissors.size() > 1) m_scissors.pop_back();
}

void Canvas::beginStencil(float alphaThreshold) {
  // A clipping node inside a stencil only adds to that stencil.
  m_stencilLevels.push_back(!m_capturing);
  if (!m_stencilLevels.back()) return;
  m_capturing = true;
  // A threshold of 0.5 gives 127, so alpha 128 is the lowest that marks.
  m_stencilAlphaCut =
      alphaThreshold >= 1 ? -1 : static_cast<int>(std::floor(std::max(0.0f, alphaThreshold) * 255));
  m_capture.assign(static_cast<size_t>(m_width) * m_height, 0);
}

void Canvas::endStencil(bool inverted) {
  // The end of a stencil nested in a capture returns here and leaves the outer capture running.
  if (m_stencilLevels.empty() || !m_stencilLevels.back() || !m_capturing) return;
  m_capturing = false;
  const std::vector<uint8_t>* parent = m_masks.empty() ? nullptr : &m_masks.back();
  std::vector<uint8_t> mask(m_capture.size());
  for (size_t i = 0; i < mask.size(); ++i) {
    bool marked = m_capture[i] != 0;
    bool allowed = parent ? (*parent)[i] != 0 : true;
    mask[i] = (marked != inverted) && allowed ? 1 : 0;
  }
  m_masks.push_back(std::move(mask));
}

void Canvas::popStencil() {
  if (m_stencilLevels.empty()) return;
  if (m_stencilLevels.back() && !m_masks.empty()) m_masks.pop_back();
  m_stencilLevels.pop_back();
}

}  // namespace zivo
