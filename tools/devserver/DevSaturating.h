#pragma once

#include <algorithm>
#include <climits>

// Amounts the server adds up from many requests (money paid, gold and experience won) stop at the int range
// instead of wrapping.
inline void AddSaturating(int& value, long long amount) {
  value = static_cast<int>(std::clamp(static_cast<long long>(value) + amount, static_cast<long long>(INT_MIN),
                                      static_cast<long long>(INT_MAX)));
}
