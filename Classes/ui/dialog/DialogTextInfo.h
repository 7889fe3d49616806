#pragma once

#include <vector>

#include "ui/dialog/DialogSentenceInfo.h"

// One story dialog: its sentences in file order.
struct DialogTextInfo {
  int m_id = -1;
  std::vector<DialogSentenceInfo> m_sentences;
};
