/*
 * Recognises the two blend functions that have quick paths, and blends any other one channel at a
 * time from its factor codes, with factors of 0 to 255 standing for 0 to 1.
 */
#include "engine/render/Blender.h"

namespace zivo {

namespace {
constexpr unsigned kZero = 0, kOne = 1, kSrcColor = 0x300, kOneMinusSrcColor = 0x301, kSrcAlpha = 0x302,
                   kOneMinusSrcAlpha = 0x303, kDstAlpha = 0x304, kOneMinusDstAlpha = 0x305, kDstColor = 0x306,
                   kOneMinusDstColor = 0x307, kSrcAlphaSaturate = 0x308;
}  // namespace

Blender::Blender(const BlendFunc& func) : m_func(func) {
  if (func.src == kOne && func.dst == kOneMinusSrcAlpha) {
    m_kind = E_SOURCE_OVER;
  } else if (func.src == kOne && func.dst == kOne) {
    m_kind = E_ADD;
  } else {
    m_kind = E_GENERIC;
  }
}

unsigned Blender::factor(unsigned code, const uint8_t* src, const uint8_t* dst, int channel) {
  switch (code) {
    case kOne:
      return 255;
    case kSrcColor:
      return src[channel];
    case kOneMinusSrcColor:
      return 255u - src[channel];
    case kSrcAlpha:
      return src[3];
    case kOneMinusSrcAlpha:
      return 255u - src[3];
    case kDstAlpha:
      return dst[3];
    case kOneMinusDstAlpha:
      return 255u - dst[3];
    case kDstColor:
      return dst[channel];
    case kOneMinusDstColor:
      return 255u - dst[channel];
    case kSrcAlphaSaturate: {
      if (channel == 3) return 255;
      // With source alpha 200 and destination alpha 100, 155 is left and becomes the factor.
      unsigned free = 255u - dst[3];
      return src[3] < free ? src[3] : free;
    }
    case kZero:
    default:
      return 0;
  }
}

void Blender::blendGeneric(const uint8_t* src, uint8_t* dst) const {
  // Both factors are taken from the pixel as it was before any channel was written.
  uint8_t before[4] = {dst[0], dst[1], dst[2], dst[3]};
  for (int c = 0; c < 4; ++c) {
    // Each product is at most 255 * 255 = 65025, the limit of div255, and the sum can reach 510,
    // hence the clamp.
    unsigned value = div255(src[c] * factor(m_func.src, src, before, c)) +
                     div255(before[c] * factor(m_func.dst, src, before, c));
    dst[c] = clamp255(value);
  }
}

}  // namespace zivo
