#pragma once

#include <vector>

namespace cardbattle {

// A group of skill prototypes that conflict with one another.
class InscriptionConflictTypeSection {
 public:
  // When `prototype` is in this group, appends every member of the group to `out`.
  void AddConflictType(int prototype, std::vector<int>& out) const;

  std::vector<int> m_types;
};

}  // namespace cardbattle
