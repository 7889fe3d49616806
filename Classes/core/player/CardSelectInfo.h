#pragma once

#include <map>
#include <set>
#include <vector>

// The parameter block a screen hands to a card, strategy or inscription list and reads back when it enters
// the stage again. The owner sets mode, return screen and maximum before the first use.
class CardSelectInfo {
 public:
  enum { E_MODE_SINGLE = 0, E_MODE_MULTIPLE = 1, E_MODE_LINEUP = 2, E_MODE_MULTIPLE_OK = 3 };

  int m_mode = E_MODE_SINGLE;
  int m_returnLayer = 0;
  int m_maxCount = 0;
  std::vector<long long> m_selected;     // in tap order
  std::set<long long> m_candidates;      // what the list may show
  std::map<long long, int> m_disabled;   // id -> reason (for inscriptions: id -> owned count)
  std::map<long long, int> m_deckMarks;  // ids with the in-lineup badge; the value is ignored
  std::map<long long, short> m_lockFlags;
  bool m_showSelected = true;
  int m_filter = 6;
  int m_extra = 0;  // the inscription list: the card id whose skills decide the conflicts
};
