#pragma once

#include <cstdint>
#include <cstring>

#include "engine/base/BlendFunc.h"
#include "engine/render/PixelLanes.h"

namespace zivo {

// GL blending of one premultiplied fragment into one pixel: result = src * srcFactor + dst * dstFactor per
// channel, clamped, with the factors named by the usual GL constants. Unknown constants count as ZERO.
class Blender {
 public:
  explicit Blender(const BlendFunc& func);

  void blend(const uint8_t* src, uint8_t* dst) const {
    switch (m_kind) {
      case E_SOURCE_OVER: {
        unsigned keep = 255u - src[3];
        if (keep == 0) {
          dst[0] = src[0];
          dst[1] = src[1];
          dst[2] = src[2];
          dst[3] = src[3];
          return;
        }
        for (int c = 0; c < 4; ++c) dst[c] = clamp255(src[c] + div255(dst[c] * keep));
        return;
      }
      case E_ADD:
        for (int c = 0; c < 4; ++c) dst[c] = clamp255(src[c] + dst[c]);
        return;
      default:
        blendGeneric(src, dst);
    }
  }

  // Blends `count` fragments into as many pixels, each as blend() would; fragments of all zero bytes change
  // no pixel under any of the blend functions the engine draws with, and are skipped where `skipClear` says
  // so.
  void blendSpan(const uint8_t* src, uint8_t* dst, int count, bool skipClear) const;

  bool isSourceOver() const { return m_kind == E_SOURCE_OVER; }
  // Source over of two fragments, given as their eight bytes and as lanes, into two pixels, as blendSpan
  // blends them: opaque fragments replace their pixels.
  static void sourceOverPair(uint64_t bytes, PixelLanes::Lanes fragments, uint8_t* dst, bool skipClear) {
    constexpr uint64_t kAlphas = 0xff000000ff000000ull;
    if ((bytes & kAlphas) == kAlphas) {
      std::memcpy(dst, &bytes, sizeof bytes);
      return;
    }
    if (skipClear && bytes == 0) return;
    PixelLanes::Lanes keep = 255 - PixelLanes::alphas(fragments);
    PixelLanes::store(fragments + PixelLanes::div255(PixelLanes::load(dst) * keep), dst);
  }

  // Rounded x / 255 for x in 0..65025.
  static unsigned div255(unsigned x) {
    unsigned t = x + 128;
    return (t + (t >> 8)) >> 8;
  }

 private:
  enum Kind { E_SOURCE_OVER, E_ADD, E_GENERIC };
  static uint8_t clamp255(unsigned v) { return static_cast<uint8_t>(v > 255 ? 255 : v); }
  static uint32_t loadWord(const uint8_t* p) {
    uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  static unsigned factor(unsigned code, const uint8_t* src, const uint8_t* dst, int channel);
  void blendGeneric(const uint8_t* src, uint8_t* dst) const;

  BlendFunc m_func;
  Kind m_kind;
};

inline void Blender::blendSpan(const uint8_t* src, uint8_t* dst, int count, bool skipClear) const {
  int i = 0;
  if (m_kind == E_SOURCE_OVER) {
    constexpr uint64_t kAlphas = 0xff000000ff000000ull;
    // Eight opaque fragments are copied at once; eight that are not all opaque are blended in pairs.
    for (; i + 8 <= count; i += 8, src += 32, dst += 32) {
      uint64_t pairs[4];
      std::memcpy(pairs, src, sizeof pairs);
      if ((pairs[0] & pairs[1] & pairs[2] & pairs[3] & kAlphas) == kAlphas) {
        std::memcpy(dst, src, sizeof pairs);
        continue;
      }
      for (int k = 0; k < 4; ++k)
        sourceOverPair(pairs[k], PixelLanes::load(src + k * 8), dst + k * 8, skipClear);
    }
    for (; i + 2 <= count; i += 2, src += 8, dst += 8) {
      uint64_t bytes;
      std::memcpy(&bytes, src, sizeof bytes);
      sourceOverPair(bytes, PixelLanes::load(src), dst, skipClear);
    }
  } else if (m_kind == E_ADD) {
    for (; i + 2 <= count; i += 2, src += 8, dst += 8) {
      if (skipClear && (loadWord(src) | loadWord(src + 4)) == 0) continue;
      PixelLanes::store(PixelLanes::load(src) + PixelLanes::load(dst), dst);
    }
  }
  for (; i < count; ++i, src += 4, dst += 4) {
    if (skipClear && loadWord(src) == 0) continue;
    blend(src, dst);
  }
}

}  // namespace zivo
