#pragma once

#include <cstddef>

#include "cardbattle/skill/SkillPrototypeInfo.h"

namespace cardbattle {

// The one table of the skill classes, ordered by prototype.
class SkillPrototypeTable {
 public:
  using Row = SkillPrototypeInfo;

  // The row of a prototype, or null when no class has that number.
  static const SkillPrototypeInfo* Find(int prototype);
  static const SkillPrototypeInfo* begin();
  static const SkillPrototypeInfo* end();
  static size_t size() { return static_cast<size_t>(end() - begin()); }
};

}  // namespace cardbattle
