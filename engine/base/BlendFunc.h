#pragma once

namespace zivo {

// Source and destination factors, with the usual GL constant values.
struct BlendFunc {
  unsigned src = 1;      // ONE
  unsigned dst = 0x303;  // ONE_MINUS_SRC_ALPHA

  static constexpr BlendFunc alphaPremultiplied() { return {1, 0x303}; }
  static constexpr BlendFunc additive() { return {0x302, 1}; }  // SRC_ALPHA, ONE
  constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

}  // namespace zivo
