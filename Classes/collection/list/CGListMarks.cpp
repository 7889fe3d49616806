/*
 * Copies the marks out of a parameter block and answers lookups by instance id, so that later
 * changes of the block reach a grid only when they are copied again.
 */
#include "collection/list/CGListMarks.h"

#include <algorithm>

#include "core/player/CardSelectInfo.h"

CGListMarks CGListMarks::From(const CardSelectInfo& info) {
  CGListMarks marks;
  // When the block hides its selection the list stays empty, so IsSelected answers false for every
  // id.
  if (info.m_showSelected) marks.m_selected = info.m_selected;
  marks.m_disabled = info.m_disabled;
  marks.m_deckMarks = info.m_deckMarks;
  marks.m_lockFlags = info.m_lockFlags;
  return marks;
}

bool CGListMarks::IsSelected(long long id) const {
  return std::find(m_selected.begin(), m_selected.end(), id) != m_selected.end();
}

bool CGListMarks::IsDisabled(long long id, int& reason) const {
  auto found = m_disabled.find(id);
  // The reason is left as the caller set it when the entry is not disabled.
  if (found == m_disabled.end()) return false;
  reason = found->second;
  return true;
}

bool CGListMarks::IsLocked(long long id) const {
  auto found = m_lockFlags.find(id);
  // An entry whose flag is 0 counts as unlocked, just like a missing one.
  return found != m_lockFlags.end() && found->second != 0;
}
