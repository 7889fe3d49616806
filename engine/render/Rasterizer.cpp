#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/render/Blender.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/QuadDraw.h"

namespace zivo {

namespace {

constexpr float kEpsilon = 1e-4f;

// The texels a quad may read: inside its source rectangle and inside the texture.
struct TexelBounds {
  int x0, y0, x1, y1;
};

struct SolidSampler {
  uint8_t color[4];
  void sample(float, float, uint8_t* out) const {
    out[0] = color[0];
    out[1] = color[1];
    out[2] = color[2];
    out[3] = color[3];
  }
};

// Texel coordinates in 16.16 fixed point.
int32_t toFixed(float texels) {
  float scaled = std::clamp(texels, -16384.0f, 16384.0f) * 65536.0f;
  return static_cast<int32_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

// Fragments of a run of pixels are made and blended this many at a time.
constexpr int kSpanPixels = 256;

void modulate(uint8_t* fragment, const Color4B& color);

// Where the samplers put the fragments of a run, fragment i of the run at place i: two at a time as lanes
// (each value 0..255) or one at a time as bytes.
struct FragmentBuffer {
  uint8_t* out;
  void pair(PixelLanes::Lanes fragments, int i) const { PixelLanes::store(fragments, out + i * 4); }
  void one(const uint8_t* fragment, int i) const { std::memcpy(out + i * 4, fragment, 4); }
  // Two fragments of all zero bytes.
  void clearPair(int i) const { std::memset(out + i * 4, 0, 8); }
};

// Fragments modulated by the quad's colour, if it has one, and blended source over straight into the row,
// as modulateSpan and Blender::blendSpan would do them from a FragmentBuffer.
struct SourceOverPixels {
  uint8_t* row;
  bool modulated;
  bool skipClear;
  PixelLanes::Lanes factor;

  SourceOverPixels(uint8_t* row, bool modulated, bool skipClear, const Color4B& color)
      : row(row),
        modulated(modulated),
        skipClear(skipClear),
        factor(PixelLanes::splat(color.r, color.g, color.b, color.a)) {}

  // Blended without testing the fragments' alphas first: an opaque fragment keeps none of the pixel and a
  // clear one all of it, as Blender::sourceOverPair has them, and no branch waits for the samples.
  void pair(PixelLanes::Lanes fragments, int i) const {
    if (modulated) fragments = PixelLanes::div255(fragments * factor);
    uint8_t* dst = row + i * 4;
    const PixelLanes::Lanes keep = 255 - PixelLanes::alphas(fragments);
    PixelLanes::store(fragments + PixelLanes::div255(PixelLanes::load(dst) * keep), dst);
  }
  // As pair() does, in the lanes of one pixel: a clear fragment keeps the pixel, an opaque one replaces it.
  void one(const uint8_t* fragment, int i) const {
    PixelLanes::Lanes f = PixelLanes::fromWord(loadPixel(fragment));
    if (modulated) f = PixelLanes::div255(f * factor);
    uint8_t* dst = row + i * 4;
    const PixelLanes::Lanes keep = 255 - PixelLanes::alphas(f);
    const uint64_t blended =
        PixelLanes::narrow(f + PixelLanes::div255(PixelLanes::fromWord(loadPixel(dst)) * keep));
    std::memcpy(dst, &blended, 4);
  }
  static uint32_t loadPixel(const uint8_t* p) {
    uint32_t pixel;
    std::memcpy(&pixel, p, sizeof pixel);
    return pixel;
  }
  // Source over a fragment of all zero bytes keeps the pixel as it is.
  void clearPair(int) const {}
};

// Samples between the four nearest texel centres, in whole numbers: coordinates in 16.16 fixed point,
// weights in 1/256 of a texel, a blend of the two texel rows for each column and then a blend of the two
// columns, each rounded. Runs of pixels step their coordinates by fixed increments and are sampled two
// pixels at a time. In a run along a texel row (a quad not turned, only moved or scaled) the two rows are
// blended once for every texel the run reads, and a run one texel apart along a texel row (a quad only
// moved, by any fraction of a pixel) also keeps its column weights.
struct BilinearSampler {
  const Image* image;
  TexelBounds bounds;

  // The four texels and the weights at (u, v), fixed point, shifted by half a texel (whole values are
  // texel centres), clamped into the bounds.
  struct Taps {
    const uint8_t* top;
    const uint8_t* bottom;
    int right;  // bytes from the left texel to the right one: 4, or 0 at the last column
    uint16_t fx, fy;
  };
  // The weight of the next texel for a fixed-point coordinate, 0..256.
  static uint16_t weight(int32_t fixed) { return static_cast<uint16_t>(((fixed & 0xffff) + 128) >> 8); }
  Taps taps(int32_t u, int32_t v) const {
    u = std::clamp(u, bounds.x0 * 65536, (bounds.x1 - 1) * 65536);
    v = std::clamp(v, bounds.y0 * 65536, (bounds.y1 - 1) * 65536);
    int x0 = u >> 16, y0 = v >> 16;
    int y1 = std::min(y0 + 1, bounds.y1 - 1);
    return {image->row(y0) + x0 * 4, image->row(y1) + x0 * 4, x0 + 1 < bounds.x1 ? 4 : 0, weight(u),
            weight(v)};
  }

  void sample(float u, float v, uint8_t* out) const {
    sampleTaps(taps(toFixed(u - 0.5f), toFixed(v - 0.5f)), out);
  }

  template <class Out>
  static void sampleTaps(const Taps& t, const Out& out, int i) {
    uint8_t fragment[4];
    sampleTaps(t, fragment);
    out.one(fragment, i);
  }
  // The left and right texels of a row as lanes, and the two rows blended; then the columns.
  static void sampleTaps(const Taps& t, uint8_t* out) {
    const PixelLanes::Lanes columns = PixelLanes::lerp(
        texelPair(t.top, t.right), texelPair(t.bottom, t.right), PixelLanes::weights(t.fy, t.fy));
    uint8_t both[8];
    PixelLanes::store(PixelLanes::lerp(columns, PixelLanes::secondPixels(columns, columns),
                                       PixelLanes::weights(t.fx, t.fx)),
                      both);
    std::memcpy(out, both, 4);
  }
  static PixelLanes::Lanes texelPair(const uint8_t* left, int right) {
    uint32_t a, b;
    std::memcpy(&a, left, sizeof a);
    std::memcpy(&b, left + right, sizeof b);
    return PixelLanes::fromWord(a | uint64_t{b} << 32);
  }

  // `count` pixels from texel point (u, v), each (du, dv) on from the one before.
  template <class Out>
  void sampleRun(float u, float v, float du, float dv, int count, const Out& out) const {
    const int32_t u0 = toFixed(u - 0.5f), v0 = toFixed(v - 0.5f);
    const int32_t stepU = toFixed(du), stepV = toFixed(dv);
    // The pixels whose four texels all lie inside the bounds are one run (u and v are linear along it);
    // only the few outside it need clamping.
    int begin = 0, end = count;
    while (begin < end && !isInterior(u0 + stepU * begin, v0 + stepV * begin)) ++begin;
    while (end > begin && !isInterior(u0 + stepU * (end - 1), v0 + stepV * (end - 1))) --end;
    sampleClamped(u0, v0, stepU, stepV, 0, begin, out);
    if (begin < end && (stepV != 0 || !sampleAlongRow(u0 + stepU * begin, v0, stepU, begin, end, out))) {
      sampleInterior(u0 + stepU * begin, v0 + stepV * begin, stepU, stepV, begin, end, out);
    }
    sampleClamped(u0, v0, stepU, stepV, end, count, out);
  }

 private:
  // Two neighbouring texels of a texel row and the two below them.
  struct TexelPairs {
    uint64_t top, bottom;
    static TexelPairs at(const uint8_t* top, const uint8_t* bottom) {
      TexelPairs pairs;
      std::memcpy(&pairs.top, top, sizeof pairs.top);
      std::memcpy(&pairs.bottom, bottom, sizeof pairs.bottom);
      return pairs;
    }
    bool isClear() const { return (top | bottom) == 0; }
    // The two columns, the rows blended by weight wy.
    PixelLanes::Lanes columns(PixelLanes::Lanes wy) const {
      return PixelLanes::lerp(PixelLanes::fromWord(top), PixelLanes::fromWord(bottom), wy);
    }
  };

  // The most texels one run along a texel row reads.
  static constexpr int kRowTexels = 2 * kSpanPixels + 2;

  bool isInterior(int32_t u, int32_t v) const {
    return u >= bounds.x0 * 65536 && u < (bounds.x1 - 1) * 65536 && v >= bounds.y0 * 65536 &&
           v < (bounds.y1 - 1) * 65536;
  }

  // Pixels first..last - 1 of a run, each clamped into the bounds.
  template <class Out>
  void sampleClamped(int32_t u, int32_t v, int32_t stepU, int32_t stepV, int first, int last,
                     const Out& out) const {
    for (int i = first; i < last; ++i) sampleTaps(taps(u + stepU * i, v + stepV * i), out, i);
  }

  // Pixels first..last - 1 of a run, inside the bounds, from (u, v) on: each pixel's two texel pairs are
  // read in one go each, two pixels at a time.
  template <class Out>
  void sampleInterior(int32_t u, int32_t v, int32_t stepU, int32_t stepV, int first, int last,
                      const Out& out) const {
    const uint8_t* texels = image->data();
    const size_t stride = static_cast<size_t>(image->getWidth()) * 4;
    auto at = [&](int32_t pu, int32_t pv) {
      return texels + static_cast<size_t>(pv >> 16) * stride + static_cast<size_t>(pu >> 16) * 4;
    };
    PixelLanes::SteppedWeights weightsX(u, stepU), weightsY(v, stepV);
    int i = first;
    for (; i + 2 <= last; i += 2, weightsX.advance(), weightsY.advance()) {
      const int32_t ua = u, va = v, ub = u + stepU, vb = v + stepV;
      u += 2 * stepU;
      v += 2 * stepV;
      const uint8_t* a = at(ua, va);
      const uint8_t* b = at(ub, vb);
      const PixelLanes::Lanes wx = weightsX.get();
      const PixelLanes::Lanes wy = weightsY.get();
      // Each load holds a pixel's left and right texel; regrouped into the two pixels' left texels and
      // their right ones.
      const PixelLanes::Lanes aTop = PixelLanes::load(a), bTop = PixelLanes::load(b);
      const PixelLanes::Lanes aBottom = PixelLanes::load(a + stride), bBottom = PixelLanes::load(b + stride);
      const PixelLanes::Lanes left = PixelLanes::lerp(PixelLanes::firstPixels(aTop, bTop),
                                                      PixelLanes::firstPixels(aBottom, bBottom), wy);
      const PixelLanes::Lanes right = PixelLanes::lerp(PixelLanes::secondPixels(aTop, bTop),
                                                       PixelLanes::secondPixels(aBottom, bBottom), wy);
      out.pair(PixelLanes::lerp(left, right, wx), i);
    }
    if (i < last) sampleTaps(taps(u, v), out, i);
  }

  // Pixels first..last - 1 of a run, inside the bounds along one texel row, from (u, v) on: its texel rows
  // blended once into a row of columns, which its pixels then blend. False, and nothing sampled, when the
  // run reads more texels than that row holds.
  template <class Out>
  bool sampleAlongRow(int32_t u, int32_t v, int32_t stepU, int first, int last, const Out& out) const {
    const int count = last - first;
    const int32_t lastU = u + stepU * (count - 1);
    const int firstTexel = std::min(u, lastU) >> 16;
    const int texels = (std::max(u, lastU) >> 16) + 2 - firstTexel;
    if (texels > kRowTexels) return false;
    const Taps t = taps(firstTexel * 65536, v);
    const PixelLanes::Lanes wy = PixelLanes::weights(t.fy, t.fy);
    int i = first;
    if (stepU == 65536) {
      // Pixels j and j + 1 blend columns j, j + 1 and j + 1, j + 2 with one weight: the columns are made two
      // at a time as the run goes, and where all their texels are zero bytes (the clear parts of text) so
      // are both fragments. The last pixel or two are sampled on their own.
      const PixelLanes::Lanes wx = PixelLanes::weights(weight(u), weight(u));
      TexelPairs texelPairs = TexelPairs::at(t.top, t.bottom);
      PixelLanes::Lanes left = texelPairs.columns(wy);
      bool leftClear = texelPairs.isClear();
      int k = 0;
      for (; i + 2 <= last && k + 4 <= texels; i += 2, k += 2) {
        texelPairs = TexelPairs::at(t.top + (k + 2) * 4, t.bottom + (k + 2) * 4);
        const bool nextClear = texelPairs.isClear();
        if (leftClear && nextClear) {
          out.clearPair(i);
          continue;
        }
        const PixelLanes::Lanes next = texelPairs.columns(wy);
        out.pair(PixelLanes::lerp(left, PixelLanes::middlePixels(left, next), wx), i);
        left = next;
        leftClear = nextClear;
      }
      for (; i < last; ++i, ++k) {
        Taps pixel = t;
        pixel.top += k * 4;
        pixel.bottom += k * 4;
        pixel.right = 4;
        pixel.fx = weight(u);
        sampleTaps(pixel, out, i);
      }
      return true;
    }
    // Column pairs: pairs[j] holds columns j and j + 1, each pixel's two columns in one place.
    PixelLanes::Lanes pairs[kRowTexels];
    int k = 0;
    for (; k + 2 <= texels; k += 2) {
      pairs[k] = TexelPairs::at(t.top + k * 4, t.bottom + k * 4).columns(wy);
      if (k > 0) pairs[k - 1] = PixelLanes::middlePixels(pairs[k - 2], pairs[k]);
    }
    if (k < texels) pairs[k - 1] = TexelPairs::at(t.top + (k - 1) * 4, t.bottom + (k - 1) * 4).columns(wy);
    auto at = [&](int32_t pu) { return pairs[(pu >> 16) - firstTexel]; };
    PixelLanes::SteppedWeights weightsX(u, stepU);
    for (; i + 2 <= last; i += 2, u += 2 * stepU, weightsX.advance()) {
      const PixelLanes::Lanes a = at(u), b = at(u + stepU);
      out.pair(
          PixelLanes::lerp(PixelLanes::firstPixels(a, b), PixelLanes::secondPixels(a, b), weightsX.get()), i);
    }
    if (i < last) {
      const PixelLanes::Lanes a = at(u);
      const PixelLanes::Lanes w = PixelLanes::weights(weight(u), weight(u));
      uint8_t fragments[8];
      PixelLanes::store(PixelLanes::lerp(a, PixelLanes::secondPixels(a, a), w), fragments);
      out.one(fragments, i);
    }
    return true;
  }
};

// The quad lies texel on pixel: each pixel centre is a texel centre.
struct ExactSampler {
  const Image* image;
  TexelBounds bounds;

  // The texels of pixels x0..x1 of one row, or null when they do not all lie inside the bounds.
  const uint8_t* rowTexels(int x0, int x1, float uRow, float vRow) const {
    // u = x + 0.5 + uRow at pixel x; vRow already holds the row's centre.
    int offset = static_cast<int>(std::floor(uRow + 0.5f));
    int v = static_cast<int>(std::floor(vRow));
    if (v < bounds.y0 || v >= bounds.y1 || x0 + offset < bounds.x0 || x1 + offset > bounds.x1) return nullptr;
    return image->row(v) + (x0 + offset) * 4;
  }

  void sample(float u, float v, uint8_t* out) const {
    int x = std::clamp(static_cast<int>(std::floor(u)), bounds.x0, bounds.x1 - 1);
    int y = std::clamp(static_cast<int>(std::floor(v)), bounds.y0, bounds.y1 - 1);
    const uint8_t* p = image->row(y) + x * 4;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
    out[3] = p[3];
  }
};

void modulate(uint8_t* fragment, const Color4B& color) {
  fragment[0] = static_cast<uint8_t>(Blender::div255(fragment[0] * color.r));
  fragment[1] = static_cast<uint8_t>(Blender::div255(fragment[1] * color.g));
  fragment[2] = static_cast<uint8_t>(Blender::div255(fragment[2] * color.b));
  fragment[3] = static_cast<uint8_t>(Blender::div255(fragment[3] * color.a));
}

// modulate() on each of `count` fragments.
void modulateSpan(uint8_t* fragments, int count, const Color4B& color) {
  const PixelLanes::Lanes factor = PixelLanes::splat(color.r, color.g, color.b, color.a);
  int i = 0;
  for (; i + 2 <= count; i += 2, fragments += 8) {
    PixelLanes::store(PixelLanes::div255(PixelLanes::load(fragments) * factor), fragments);
  }
  for (; i < count; ++i, fragments += 4) modulate(fragments, color);
}

// Draws pixels x0..x1 of one row that no mask or coverage limits: the fragments of a whole run at once, so
// that modulating and blending run over spans.
template <class Sampler>
void fillSpan(const Sampler& sampler, const AffineTransform& toTexel, float uRow, float vRow, int x0, int x1,
              bool modulated, const Color4B& color, const Blender& blender, bool skipClear, uint8_t* out) {
  if constexpr (std::is_same_v<Sampler, ExactSampler>) {
    if (const uint8_t* in = sampler.rowTexels(x0, x1, uRow, vRow)) {
      if (!modulated) {
        blender.blendSpan(in, out + x0 * 4, x1 - x0, skipClear);
        return;
      }
      if (blender.isSourceOver()) {
        const SourceOverPixels pixels(out + x0 * 4, true, skipClear, color);
        const int count = x1 - x0;
        int i = 0;
        for (; i + 2 <= count; i += 2) pixels.pair(PixelLanes::load(in + i * 4), i);
        if (i < count) pixels.one(in + i * 4, i);
        return;
      }
      uint8_t fragments[kSpanPixels * 4];
      for (int x = x0; x < x1; x += kSpanPixels) {
        int count = std::min(kSpanPixels, x1 - x);
        std::memcpy(fragments, in + (x - x0) * 4, static_cast<size_t>(count) * 4);
        modulateSpan(fragments, count, color);
        blender.blendSpan(fragments, out + x * 4, count, skipClear);
      }
      return;
    }
  }
  uint8_t fragments[kSpanPixels * 4];
  for (int x = x0; x < x1; x += kSpanPixels) {
    int count = std::min(kSpanPixels, x1 - x);
    if constexpr (std::is_same_v<Sampler, BilinearSampler>) {
      float cx = static_cast<float>(x) + 0.5f;
      const float u = toTexel.a * cx + uRow, v = toTexel.b * cx + vRow;
      if (blender.isSourceOver()) {
        sampler.sampleRun(u, v, toTexel.a, toTexel.b, count,
                          SourceOverPixels(out + x * 4, modulated, skipClear, color));
        continue;
      }
      sampler.sampleRun(u, v, toTexel.a, toTexel.b, count, FragmentBuffer{fragments});
    } else {
      for (int i = 0; i < count; ++i) {
        float cx = static_cast<float>(x + i) + 0.5f;
        sampler.sample(toTexel.a * cx + uRow, toTexel.b * cx + vRow, fragments + i * 4);
      }
    }
    if (modulated) modulateSpan(fragments, count, color);
    blender.blendSpan(fragments, out + x * 4, count, skipClear);
  }
}

// The unit square's mapping to texels.
AffineTransform unitToTexels(const QuadDraw& quad) {
  const Rect& r = quad.source;
  // s' = flipX ? 1 - s : s, t' = flipY ? 1 - t : t
  float sa = quad.flipX ? -1.0f : 1.0f, sb = quad.flipX ? 1.0f : 0.0f;
  float ta = quad.flipY ? -1.0f : 1.0f, tb = quad.flipY ? 1.0f : 0.0f;
  if (!quad.rotated) {
    // u = x + s' w, v = y + (1 - t') h
    return AffineTransform::make(sa * r.size.width, 0, 0, -ta * r.size.height, r.origin.x + sb * r.size.width,
                                 r.origin.y + (1 - tb) * r.size.height);
  }
  // u = x + t' h, v = y + s' w
  return AffineTransform::make(0, sa * r.size.width, ta * r.size.height, 0, r.origin.x + tb * r.size.height,
                               r.origin.y + sb * r.size.width);
}

TexelBounds texelBounds(const QuadDraw& quad) {
  const Rect& r = quad.source;
  float w = quad.rotated ? r.size.height : r.size.width;
  float h = quad.rotated ? r.size.width : r.size.height;
  TexelBounds b{static_cast<int>(std::floor(r.origin.x + kEpsilon)),
                static_cast<int>(std::floor(r.origin.y + kEpsilon)),
                static_cast<int>(std::ceil(r.origin.x + w - kEpsilon)),
                static_cast<int>(std::ceil(r.origin.y + h - kEpsilon))};
  b.x0 = std::clamp(b.x0, 0, quad.texture->getWidth() - 1);
  b.y0 = std::clamp(b.y0, 0, quad.texture->getHeight() - 1);
  b.x1 = std::clamp(b.x1, b.x0 + 1, quad.texture->getWidth());
  b.y1 = std::clamp(b.y1, b.y0 + 1, quad.texture->getHeight());
  return b;
}

bool isNear(float a, float b) { return std::fabs(a - b) < kEpsilon; }

bool liesTexelOnPixel(const AffineTransform& pixelToTexel) {
  if (!isNear(pixelToTexel.a, 1) || !isNear(pixelToTexel.b, 0) || !isNear(pixelToTexel.c, 0) ||
      !isNear(pixelToTexel.d, 1)) {
    return false;
  }
  float fx = pixelToTexel.tx - std::floor(pixelToTexel.tx);
  float fy = pixelToTexel.ty - std::floor(pixelToTexel.ty);
  return (fx < 1e-3f || fx > 1 - 1e-3f) && (fy < 1e-3f || fy > 1 - 1e-3f);
}

// floor and ceil for values that may lie far outside the canvas, in whole pixels: no library call where
// the processor has no rounding instruction.
int floorToPixel(float v) {
  v = std::clamp(v, -1e7f, 1e7f);
  int i = static_cast<int>(v);
  return i - (static_cast<float>(i) > v ? 1 : 0);
}
int ceilToPixel(float v) {
  v = std::clamp(v, -1e7f, 1e7f);
  int i = static_cast<int>(v);
  return i + (static_cast<float>(i) < v ? 1 : 0);
}

// One coordinate of the unit square along a row, k (x + 0.5) + m, with 1 / k (0 where k is about 0).
struct RowSlope {
  explicit RowSlope(float k) : k(k), inverse(std::fabs(k) < 1e-12f ? 0 : 1 / k) {}
  float k, inverse;
};

// The range of x (pixel centres x + 0.5) where 0 <= k (x + 0.5) + m < 1, widened by a pixel; the exact
// test is made per pixel.
void narrowSpan(const RowSlope& slope, float m, int& x0, int& x1) {
  if (slope.inverse == 0) {
    if (m < 0 || m >= 1) x1 = x0;
    return;
  }
  float a = -m * slope.inverse - 0.5f;
  float b = (1 - m) * slope.inverse - 0.5f;
  if (a > b) std::swap(a, b);
  x0 = std::max(x0, floorToPixel(a) - 1);
  x1 = std::min(x1, ceilToPixel(b) + 1);
}

struct Setup {
  Canvas& canvas;
  const QuadDraw& quad;
  AffineTransform pixelToUnit;
  AffineTransform pixelToTexel;
  PixelBounds bounds;
};

// Whether the pixel centre (x + 0.5, cy) lies in the quad's unit square.
bool inside(const AffineTransform& toUnit, float sRow, float tRow, int x) {
  float cx = static_cast<float>(x) + 0.5f;
  float s = toUnit.a * cx + sRow;
  float t = toUnit.b * cx + tRow;
  return s >= 0 && s < 1 && t >= 0 && t < 1;
}

// The pixels of each row whose centres lie in the quad: one run, the quad being convex. The rows of an
// upright quad (s along the rows, t down them) that it reaches all have the same run, found once.
class RowRuns {
 public:
  RowRuns(const AffineTransform& toUnit, const PixelBounds& bounds)
      : m_toUnit(toUnit),
        m_slopeS(toUnit.a),
        m_slopeT(toUnit.b),
        m_bounds(bounds),
        m_upright(toUnit.b == 0 && toUnit.c == 0) {}

  // False when the row has no such pixel.
  bool find(float sRow, float tRow, int& x0, int& x1) {
    if (m_upright) {
      if (!(tRow >= 0 && tRow < 1)) return false;
      if (m_found) {
        x0 = m_x0;
        x1 = m_x1;
        return x0 < x1;
      }
    }
    x0 = m_bounds.x0;
    x1 = m_bounds.x1;
    narrowSpan(m_slopeS, sRow, x0, x1);
    narrowSpan(m_slopeT, tRow, x0, x1);
    while (x0 < x1 && !inside(m_toUnit, sRow, tRow, x0)) ++x0;
    while (x1 > x0 && !inside(m_toUnit, sRow, tRow, x1 - 1)) --x1;
    if (m_upright) {
      m_found = true;
      m_x0 = x0;
      m_x1 = x1;
    }
    return x0 < x1;
  }

 private:
  const AffineTransform& m_toUnit;
  RowSlope m_slopeS, m_slopeT;
  PixelBounds m_bounds;
  bool m_upright;
  bool m_found = false;
  int m_x0 = 0, m_x1 = 0;
};

template <bool kCapture>
struct FragmentWriter {
  Blender blender;
  bool skipClear;
  int alphaCut;

  void write(const uint8_t* fragment, uint8_t* out, uint8_t* capture) const {
    if (kCapture) {
      if (alphaCut < 0 || fragment[3] > alphaCut) *capture = 1;
      return;
    }
    if (skipClear && (fragment[0] | fragment[1] | fragment[2] | fragment[3]) == 0) return;
    blender.blend(fragment, out);
  }
};

// Rows of the target lie apart in memory, where the hardware does not fetch ahead: the row a few rows below
// the one being drawn is fetched while it is drawn.
constexpr int kPrefetchRows = 2;

void prefetchPixels(const Canvas& canvas, int y, int x0, int x1, int y1) {
  if (y >= y1) return;
  const uint8_t* row = canvas.targetRow(y);
  for (int x = x0; x < x1; x += 16) __builtin_prefetch(row + x * 4, 1);
  __builtin_prefetch(row + (x1 - 1) * 4, 1);
}

template <class Sampler, bool kCapture>
void fill(const Setup& setup, const Sampler& sampler) {
  const QuadDraw& quad = setup.quad;
  const bool modulated = !(quad.color == Color4B(255, 255, 255, 255)) && quad.texture;
  FragmentWriter<kCapture> writer{Blender(quad.blend),
                                  quad.blend == BlendFunc() || (quad.blend.src == 1 && quad.blend.dst == 1) ||
                                      (quad.blend.src == 0x302 && quad.blend.dst == 1),
                                  setup.canvas.getStencilAlphaCut()};
  const AffineTransform& toUnit = setup.pixelToUnit;
  const AffineTransform& toTexel = setup.pixelToTexel;
  RowRuns runs(toUnit, setup.bounds);
  for (int y = setup.bounds.y0; y < setup.bounds.y1; ++y) {
    float cy = static_cast<float>(y) + 0.5f;
    float sRow = toUnit.c * cy + toUnit.tx;
    float tRow = toUnit.d * cy + toUnit.ty;
    int x0, x1;
    if (!runs.find(sRow, tRow, x0, x1)) continue;
    float uRow = toTexel.c * cy + toTexel.tx;
    float vRow = toTexel.d * cy + toTexel.ty;
    const uint8_t* mask = setup.canvas.getMaskRow(y);
    uint8_t* out = kCapture ? nullptr : setup.canvas.targetRow(y);
    if constexpr (!kCapture) prefetchPixels(setup.canvas, y + kPrefetchRows, x0, x1, setup.bounds.y1);
    uint8_t* capture = kCapture ? setup.canvas.getCaptureRow(y) : nullptr;
    if constexpr (!kCapture) {
      setup.canvas.countCoveredPixels(static_cast<size_t>(x1 - x0));
      if (!mask && !quad.coverage) {
        fillSpan(sampler, toTexel, uRow, vRow, x0, x1, modulated, quad.color, writer.blender,
                 writer.skipClear, out);
        continue;
      }
    }
    for (int x = x0; x < x1; ++x) {
      if (mask && !mask[x]) continue;
      float cx = static_cast<float>(x) + 0.5f;
      if (quad.coverage && !quad.coverage->covers(toUnit.a * cx + sRow, toUnit.b * cx + tRow)) continue;
      uint8_t fragment[4];
      sampler.sample(toTexel.a * cx + uRow, toTexel.b * cx + vRow, fragment);
      if (modulated) modulate(fragment, quad.color);
      writer.write(fragment, kCapture ? nullptr : out + x * 4, kCapture ? capture + x : nullptr);
    }
  }
}

template <class Sampler>
void fillOrCapture(const Setup& setup, const Sampler& sampler) {
  if (setup.canvas.isCapturingStencil()) {
    fill<Sampler, true>(setup, sampler);
  } else {
    fill<Sampler, false>(setup, sampler);
  }
}

enum SamplerKind { E_SOLID, E_EXACT, E_BILINEAR };

// The pixel loops of a quad, inlined whole into each build of them below.
inline void fillQuadLoops(const Setup& setup, SamplerKind kind) {
  const QuadDraw& quad = setup.quad;
  switch (kind) {
    case E_SOLID:
      fillOrCapture(setup, SolidSampler{{quad.color.r, quad.color.g, quad.color.b, quad.color.a}});
      return;
    case E_EXACT:
      fillOrCapture(setup, ExactSampler{quad.texture, texelBounds(quad)});
      return;
    case E_BILINEAR:
      fillOrCapture(setup, BilinearSampler{quad.texture, texelBounds(quad)});
      return;
  }
}

__attribute__((flatten)) void fillQuadBaseline(const Setup& setup, SamplerKind kind) {
  fillQuadLoops(setup, kind);
}

#if defined(__x86_64__)
// The same loops for processors with AVX2: the same lane arithmetic in three-operand instructions (and no
// fused multiply-add, which would round the float coordinates differently).
__attribute__((target("avx2"), flatten)) void fillQuadAvx2(const Setup& setup, SamplerKind kind) {
  fillQuadLoops(setup, kind);
}
bool g_avx2Loops = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif

void fillQuad(const Setup& setup, SamplerKind kind) {
#if defined(__x86_64__)
  if (g_avx2Loops) {
    fillQuadAvx2(setup, kind);
    return;
  }
#endif
  fillQuadBaseline(setup, kind);
}

}  // namespace

void Rasterizer::useBaselineLoops(bool baseline) {
#if defined(__x86_64__)
  g_avx2Loops = !baseline && __builtin_cpu_supports("avx2");
#else
  (void)baseline;
#endif
}

void Rasterizer::draw(Canvas& canvas, const QuadDraw& quad, const AffineTransform& nodeToWorld) {
  if (quad.rect.size.width <= 0 || quad.rect.size.height <= 0) return;
  if (quad.texture &&
      (quad.texture->isEmpty() || quad.source.size.width <= 0 || quad.source.size.height <= 0)) {
    return;
  }
  AffineTransform unitToNode = AffineTransform::make(quad.rect.size.width, 0, 0, quad.rect.size.height,
                                                     quad.rect.origin.x, quad.rect.origin.y);
  AffineTransform unitToPixel = unitToNode.then(nodeToWorld).then(canvas.getProjection());
  float det = unitToPixel.a * unitToPixel.d - unitToPixel.b * unitToPixel.c;
  if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return;

  Rect box = unitToPixel.apply(Rect(0, 0, 1, 1));
  if (!std::isfinite(box.origin.x) || !std::isfinite(box.origin.y) || !std::isfinite(box.size.width) ||
      !std::isfinite(box.size.height)) {
    return;
  }
  const PixelBounds& clip = canvas.getClipBounds();
  auto toPixel = [](float v, int low, int high) {
    return static_cast<int>(std::clamp(v, static_cast<float>(low), static_cast<float>(high)));
  };
  PixelBounds bounds{toPixel(std::floor(box.getMinX()), clip.x0, clip.x1),
                     toPixel(std::floor(box.getMinY()), clip.y0, clip.y1),
                     toPixel(std::ceil(box.getMaxX()), clip.x0, clip.x1),
                     toPixel(std::ceil(box.getMaxY()), clip.y0, clip.y1)};
  if (bounds.isEmpty()) return;

  AffineTransform pixelToUnit = unitToPixel.inverted();
  if (!quad.texture) {
    fillQuad(Setup{canvas, quad, pixelToUnit, AffineTransform::identity(), bounds}, E_SOLID);
    return;
  }
  AffineTransform pixelToTexel = pixelToUnit.then(unitToTexels(quad));
  fillQuad(Setup{canvas, quad, pixelToUnit, pixelToTexel, bounds},
           liesTexelOnPixel(pixelToTexel) ? E_EXACT : E_BILINEAR);
}

}  // namespace zivo
