#pragma once

#include <cstdint>
#include <cstring>

namespace zivo {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are read as little-endian words");

// Two RGBA pixels as eight 16-bit lanes: the width at which the span loops of the renderer compute. Written
// with the compiler's vector types, so the same code becomes SSE2 on the desktop and NEON on the phone; every
// lane does exactly the arithmetic of the scalar form, so results are bit for bit the same.
struct PixelLanes {
  using Lanes = uint16_t __attribute__((vector_size(16)));
  using Bytes = uint8_t __attribute__((vector_size(8)));
  using Wide = uint8_t __attribute__((vector_size(16)));
  using Words = uint64_t __attribute__((vector_size(16)));

  static Lanes load(const uint8_t* pixels) {
    uint64_t word;
    std::memcpy(&word, pixels, sizeof word);
    return fromWord(word);
  }
  // Two pixels from two places, each read on its own: also where they were just written as parts of
  // different stores, which a single wider read could not take straight from the pending stores.
  static Lanes pair(const uint8_t* first, const uint8_t* second) {
    uint32_t a, b;
    std::memcpy(&a, first, sizeof a);
    std::memcpy(&b, second, sizeof b);
    return fromWord(a | uint64_t{b} << 32);
  }
  static Lanes fromWord(uint64_t word) {
    // The eight bytes interleaved with zero bytes (lanes are little-endian): one unpack, where converting an
    // 8-byte vector takes several shuffles.
    Wide bytes = reinterpret_cast<Wide>(Words{word, 0});
    return reinterpret_cast<Lanes>(
        __builtin_shufflevector(bytes, Wide{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
  }
  // Values above 255 are cut to 255 first.
  static void store(Lanes lanes, uint8_t* pixels) {
    Lanes over = reinterpret_cast<Lanes>(lanes > 255);
    Lanes cut = (lanes & ~over) | (over & 255);
    Bytes bytes = __builtin_convertvector(cut, Bytes);
    std::memcpy(pixels, &bytes, sizeof bytes);
  }
  // Lanes known to hold 0..255.
  static void storeBytes(Lanes lanes, uint8_t* pixels) {
    Bytes bytes = __builtin_convertvector(lanes, Bytes);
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
  // One weight for each of the two pixels, in all four of its lanes.
  static Lanes weights(uint16_t first, uint16_t second) {
    constexpr uint64_t kFourLanes = 0x0001000100010001ull;
    return reinterpret_cast<Lanes>(Words{first * kFourLanes, second * kFourLanes});
  }
  // Four 16.16 fixed-point coordinates.
  using Fixed = int32_t __attribute__((vector_size(16)));
  // The weights of the next texel (0..256) for non-negative coordinates c0..c3 as weights() takes them:
  // {c0, c1}, or with `upper` {c2, c3}.
  static Lanes weightsOf(Fixed coordinates, bool upper) {
    const Lanes w = reinterpret_cast<Lanes>(((coordinates & 0xffff) + 128) >> 8);
    return upper ? __builtin_shufflevector(w, w, 4, 4, 4, 4, 6, 6, 6, 6)
                 : __builtin_shufflevector(w, w, 0, 0, 0, 0, 2, 2, 2, 2);
  }
  // The first pixel of each of two pairs, and the second.
  static Lanes firstPixels(Lanes a, Lanes b) {
    return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11);
  }
  static Lanes secondPixels(Lanes a, Lanes b) {
    return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15);
  }
  // The second pixel of a and the first of b.
  static Lanes middlePixels(Lanes a, Lanes b) {
    return __builtin_shufflevector(a, b, 4, 5, 6, 7, 8, 9, 10, 11);
  }
  // Rounded (from (256 - w) + to w) / 256, for weights w in 0..256 and values up to 255.
  static Lanes lerp(Lanes from, Lanes to, Lanes w) { return (from * (256 - w) + to * w + 128) >> 8; }
};

}  // namespace zivo
