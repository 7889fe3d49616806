#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__ARM_NEON)
#include <arm_neon.h>
#endif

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
  static Lanes fromWord(uint64_t word) {
    // The eight bytes interleaved with zero bytes (lanes are little-endian): one unpack, where converting an
    // 8-byte vector takes several shuffles.
    Wide bytes = reinterpret_cast<Wide>(Words{word, 0});
    return reinterpret_cast<Lanes>(
        __builtin_shufflevector(bytes, Wide{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
  }
  // The lanes (each at most 32767) as bytes, values above 255 cut to 255: one saturating narrow where the
  // processor has one.
  static uint64_t narrow(Lanes lanes) {
    uint64_t word;
#if defined(__SSE2__)
    const __m128i packed = _mm_packus_epi16(reinterpret_cast<__m128i>(lanes), _mm_setzero_si128());
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&word), packed);
#elif defined(__ARM_NEON)
    const uint8x8_t packed = vqmovn_u16(reinterpret_cast<uint16x8_t>(lanes));
    std::memcpy(&word, &packed, sizeof word);
#else
    const Lanes over = reinterpret_cast<Lanes>(lanes > 255);
    const Bytes bytes = __builtin_convertvector(lanes | over, Bytes);
    std::memcpy(&word, &bytes, sizeof word);
#endif
    return word;
  }
  static void store(Lanes lanes, uint8_t* pixels) {
    const uint64_t word = narrow(lanes);
    std::memcpy(pixels, &word, sizeof word);
  }
  // Each pixel's alpha in all four of its lanes.
  static Lanes alphas(Lanes lanes) { return __builtin_shufflevector(lanes, lanes, 3, 3, 3, 3, 7, 7, 7, 7); }
  // Rounded x / 255 for x in 0..65025, as Blender::div255.
  static Lanes div255(Lanes x) {
    const Lanes t = x + 128;
#if defined(__SSE2__)
    // (t + (t >> 8)) >> 8 equals (t * 257) >> 16 for every t below 65536: one high multiply.
    return reinterpret_cast<Lanes>(_mm_mulhi_epu16(reinterpret_cast<__m128i>(t), _mm_set1_epi16(257)));
#else
    return (t + (t >> 8)) >> 8;
#endif
  }
  static Lanes splat(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return Lanes{r, g, b, a, r, g, b, a}; }
  // One weight for each of the two pixels, in all four of its lanes.
  static Lanes weights(uint16_t first, uint16_t second) {
    constexpr uint64_t kFourLanes = 0x0001000100010001ull;
    return reinterpret_cast<Lanes>(Words{first * kFourLanes, second * kFourLanes});
  }
  // The weights of the next texel (0..256), as weights() takes them, of two 16.16 fixed-point coordinates
  // stepped together by two steps at a time: their fractions are kept in 16-bit lanes, which wrap as the
  // fractions of the coordinates do.
  class SteppedWeights {
   public:
    // Only the low 16 bits count: summed unsigned, so that no sum overflows.
    SteppedWeights(int32_t first, int32_t step)
        : m_fractions(
              weights(static_cast<uint16_t>(first),
                      static_cast<uint16_t>(static_cast<uint32_t>(first) + static_cast<uint32_t>(step)))),
          m_twoSteps(static_cast<uint16_t>(2u * static_cast<uint32_t>(step))) {}
    // (f + 128) >> 8 of each fraction f, without the overflow of f + 128 in 16 bits.
    Lanes get() const { return ((m_fractions >> 1) + 64) >> 7; }
    void advance() { m_fractions += m_twoSteps; }

   private:
    Lanes m_fractions;
    uint16_t m_twoSteps;
  };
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
