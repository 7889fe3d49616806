#pragma once

#include <cstdint>
#include <cstring>

namespace zivo {

// Two RGBA pixels as eight 16-bit lanes: the width at which the span loops of the renderer compute. Written
// with the compiler's vector types, so the same code becomes SSE2 on the desktop and NEON on the phone; every
// lane does exactly the arithmetic of the scalar form, so results are bit for bit the same.
struct PixelLanes {
  using Lanes = uint16_t __attribute__((vector_size(16)));
  using Bytes = uint8_t __attribute__((vector_size(8)));

  static Lanes load(const uint8_t* pixels) {
    Bytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
  }
  // Values above 255 are cut to 255 first.
  static void store(Lanes lanes, uint8_t* pixels) {
    Lanes over = reinterpret_cast<Lanes>(lanes > 255);
    Lanes cut = (lanes & ~over) | (over & 255);
    Bytes bytes = __builtin_convertvector(cut, Bytes);
    std::memcpy(pixels, &bytes, sizeof bytes);
  }
  // Each pixel's alpha in all four of its lanes.
  static Lanes alphas(Lanes lanes) { return __builtin_shufflevector(lanes, lanes, 3, 3, 3, 3, 7, 7, 7, 7); }
  // Rounded x / 255 for x in 0..65025, as Blender::div255.
  static Lanes div255(Lanes x) {
    Lanes t = x + 128;
    return (t + (t >> 8)) >> 8;
  }
  static Lanes splat(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return Lanes{r, g, b, a, r, g, b, a}; }
};

}  // namespace zivo
