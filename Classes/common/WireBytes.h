/*
 * Converts numbers to and from bytes by shifting an unsigned integer of the same size, so the
 * host's byte order has no influence. Callers must provide sizeof(T) bytes.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

// Little-endian byte order of the wire encoding, independent of the host's.
class WireBytes {
 public:
  template <class T>
  static void store(unsigned char* out, T value) {
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    using Bits = UnsignedOfSize<sizeof(T)>;
    Bits bits;
    // Copying the bit pattern lets floats take the same path as integers; the 16-bit value 0x1234
    // is stored as 0x34, 0x12.
    std::memcpy(&bits, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
  }

  template <class T>
  static T load(const unsigned char* in) {
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    using Bits = UnsignedOfSize<sizeof(T)>;
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(static_cast<Bits>(in[i]) << (8 * i));
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
  }

 private:
  template <size_t N>
  using UnsignedOfSize = std::conditional_t<
      N == 1, uint8_t, std::conditional_t<N == 2, uint16_t, std::conditional_t<N == 4, uint32_t, uint64_t>>>;
};
