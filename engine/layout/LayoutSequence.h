#pragma once

#include <string>

namespace zivo {

// A named timeline of a layout.
struct LayoutSequence {
  int id = -1;
  std::string name;
  float duration = 0;
  // The sequence started when this one completes, or -1.
  int nextId = -1;
};

}  // namespace zivo
