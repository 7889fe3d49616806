#pragma once

#include <string>

// One sentence of a story dialog.
struct DialogSentenceInfo {
  int m_icon = -1;      // card id of the portrait; below 1: none
  bool m_left = false;  // comes in from the left
  std::string m_text;
};
