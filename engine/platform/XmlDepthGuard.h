#pragma once

#include <cstddef>

namespace zivo {

// The XML parser recurses once per nesting level; outside text is checked with this before it is
// parsed, so that a deeply nested document is refused instead of exhausting the stack.
class XmlDepthGuard {
 public:
  static constexpr int kDefaultMaxDepth = 256;

  // True when elements nest deeper than maxDepth. Comments and declarations count conservatively.
  static bool exceeds(const char* text, size_t size, int maxDepth = kDefaultMaxDepth);
};

}  // namespace zivo
