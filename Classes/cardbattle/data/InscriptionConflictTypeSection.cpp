/*
 * Matches a prototype against one conflict group and, on a hit, appends the whole group, the
 * prototype itself included.
 */
#include "cardbattle/data/InscriptionConflictTypeSection.h"

#include <algorithm>

namespace cardbattle {

void InscriptionConflictTypeSection::AddConflictType(int prototype, std::vector<int>& out) const {
  if (std::find(m_types.begin(), m_types.end(), prototype) == m_types.end()) return;
  out.insert(out.end(), m_types.begin(), m_types.end());
}

}  // namespace cardbattle
