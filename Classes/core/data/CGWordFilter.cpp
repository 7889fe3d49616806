/*
 * Loads blocked words into a set, which drops duplicates and sorts them, then copies them to an
 * array that masking walks in order.
 */
#include "core/data/CGWordFilter.h"

#include "common/GameCommon.h"
#include "core/data/CGTextLineFile.h"

bool CGWordFilter::Load(const std::string& path) {
  Clear();
  std::vector<std::string> words;
  if (!CGTextLineFile::Read(path, words)) {
    GameCommon::GameLog("Load xml %s failed ", path.c_str());
    return false;
  }
  m_wordSet.insert(words.begin(), words.end());
  Init();
  return true;
}

void CGWordFilter::FilterWord(std::string& text) const {
  for (const std::string& word : m_words) {
    // Words must not be empty, or the search would never advance; Split drops empty lines. With
    // "bad" and "badly" both blocked, "badly" becomes "***ly", since the shorter word is masked
    // first.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) {
      text.replace(at, word.size(), word.size(), '*');
    }
  }
}

void CGWordFilter::Clear() {
  m_wordSet.clear();
  m_words.clear();
}

void CGWordFilter::Init() { m_words.assign(m_wordSet.begin(), m_wordSet.end()); }
