#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/render/PendingFill.h"
#include "engine/render/PixelBounds.h"

namespace zivo {

// Where draws land: a target image (premultiplied RGBA, kept by the caller), the projection from world
// points to its pixels (origin top left), and the clipping state: a stack of scissor rectangles and a
// stack of stencil masks. While a stencil is being captured, draws mark pixels instead of colouring them.
class Canvas {
 public:
  Canvas(Image& target, const AffineTransform& worldToPixel);

  // The whole target, any fill still pending done first.
  Image& getTarget() const;
  // Row y of the target, for drawing into it.
  uint8_t* targetRow(int y) const { return m_pendingFill ? m_pendingFill->row(y) : m_target.row(y); }
  // The target's fill is pending (null: none): rows are filled as draws first reach them. The fill outlives
  // the canvas's use.
  void setPendingFill(PendingFill* fill) { m_pendingFill = fill; }
  const AffineTransform& getProjection() const { return m_projection; }
  // The pixels draws may touch: the target, inside every pushed scissor.
  const PixelBounds& getClipBounds() const { return m_scissors.back(); }

  // Every pixel of the target, whatever the clipping.
  void clear(Color4B premultiplied);

  // The pixels that colour draws reached (their rows' runs, before any mask); a pixel drawn twice counts
  // twice.
  void countCoveredPixels(size_t pixels) { m_coveredPixels += pixels; }
  size_t getCoveredPixels() const { return m_coveredPixels; }

  // Intersects the clip with the pixel bounding box of a world rectangle.
  void pushScissor(const Rect& worldRect);
  void popScissor();

  // Draws until endStencil mark the pixels they reach (with alpha above threshold × 255 when the threshold
  // is below 1). endStencil then makes the marked pixels (or, inverted, the others) that the current mask
  // lets through the new mask, until popStencil.
  // A stencil begun while another is captured adds to that one and masks nothing of its own.
  void beginStencil(float alphaThreshold);
  void endStencil(bool inverted);
  void popStencil();
  bool isCapturingStencil() const { return m_capturing; }
  // A fragment alpha above this marks the stencil; -1 marks every fragment.
  int getStencilAlphaCut() const { return m_stencilAlphaCut; }
  uint8_t* getCaptureRow(int y) { return m_capture.data() + static_cast<size_t>(y) * m_width; }
  // The row of the current mask (1: drawable), or null when nothing is masked.
  const uint8_t* getMaskRow(int y) const {
    return m_masks.empty() ? nullptr : m_masks.back().data() + static_cast<size_t>(y) * m_width;
  }

 private:
  Image& m_target;
  PendingFill* m_pendingFill = nullptr;
  AffineTransform m_projection;
  int m_width;
  int m_height;
  std::vector<PixelBounds> m_scissors;
  std::vector<std::vector<uint8_t>> m_masks;
  std::vector<uint8_t> m_capture;
  // Per beginStencil: whether it captures (false inside another capture).
  std::vector<bool> m_stencilLevels;
  bool m_capturing = false;
  int m_stencilAlphaCut = -1;
  size_t m_coveredPixels = 0;
};

}  // namespace zivo
