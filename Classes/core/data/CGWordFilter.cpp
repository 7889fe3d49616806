#include "core/data/CGWordFilter.h"

#include "common/GameCommon.h"

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

bool CGWordFilter::Load(const std::string& path) {
  Clear();
  std::string text;
  if (!GameCommon::ReadFileData(path, text)) {
    GameCommon::GameLog("Load xml %s failed ", path.c_str());
    return false;
  }
  size_t begin = text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
  while (begin <= text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(begin, end - begin);
    if (!word.empty() && word.back() == '\r') word.pop_back();
    if (!word.empty()) m_wordSet.insert(word);
    begin = end + 1;
  }
  Init();
  return true;
}

void CGWordFilter::FilterWord(std::string& text) const {
  for (const std::string& word : m_words) {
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
