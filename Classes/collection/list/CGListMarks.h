#pragma once

#include <map>
#include <vector>

class CardSelectInfo;

// The marks a card or strategy grid draws on its widgets, copied from the list's parameter block: the
// selection, the disabled entries with their reason, the in-lineup badges and the lock flags.
class CGListMarks {
 public:
  // The block's marks; the selection only when the block shows it.
  static CGListMarks From(const CardSelectInfo& info);

  bool IsSelected(long long id) const;
  // Whether the entry is disabled, and then its reason.
  bool IsDisabled(long long id, int& reason) const;
  bool IsInDeck(long long id) const { return m_deckMarks.count(id) != 0; }
  bool IsLocked(long long id) const;

  std::vector<long long> m_selected;
  std::map<long long, int> m_disabled;
  std::map<long long, int> m_deckMarks;
  std::map<long long, short> m_lockFlags;
};
