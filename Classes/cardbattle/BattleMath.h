#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace cardbattle {

// Float to int truncated toward zero; values outside the int range saturate and NaN gives 0, so data from files
// and the wire can never make the conversion undefined. Inside the range it is the plain C++ conversion.
inline int TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

// 32-bit two's-complement result of an arithmetic done in 64 bits: the keys and sums of the rules wrap like the
// device's 32-bit arithmetic instead of overflowing.
inline int Wrap32(int64_t value) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// a * b / divisor in 64 bits, truncated toward zero and wrapped to 32 bits (divisor must not be 0).
inline int MulDiv(int a, int b, int divisor) {
  return Wrap32(static_cast<int64_t>(a) * static_cast<int64_t>(b) / divisor);
}

// a + b and a * b of the rules' 32-bit values, wrapped.
inline int Add32(int64_t a, int64_t b) { return Wrap32(a + b); }
inline int Mul32(int64_t a, int64_t b) { return Wrap32(static_cast<int64_t>(Wrap32(a)) * Wrap32(b)); }
inline int Neg32(int value) { return Wrap32(-static_cast<int64_t>(value)); }

// The amount of a skill parameter: as it stands, or that many percent of `base` when `percent` is set.
inline int AmountOrPercent(int amount, bool percent, int base) { return percent ? MulDiv(amount, base, 100) : amount; }

}  // namespace cardbattle
