#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/CGSingleton.h"

// Masks the blocked words of "wordblock.txt" in player-typed texts.
class CGWordFilter : public CGSingleton<CGWordFilter> {
 public:
  // Empties the filter, then reads one word per line (a leading byte-order mark and line-end "\r" are not
  // part of a word; empty lines add nothing). False when the file cannot be read.
  bool Load(const std::string& path);

  // Replaces every byte of each occurrence of a blocked word by "*", word by word in ascending byte order;
  // occurrences of one word do not overlap.
  void FilterWord(std::string& text) const;

  void Clear();
  // Rebuilds the word array from the set.
  void Init();

  int GetWordCount() const { return static_cast<int>(m_words.size()); }

 private:
  std::set<std::string> m_wordSet;
  std::vector<std::string> m_words;
};
