/*
 * Reads a whole text file into memory and cuts it into its non-empty lines.
 */
#include "core/data/CGTextLineFile.h"

#include "common/GameCommon.h"

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

bool CGTextLineFile::Read(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  if (!GameCommon::ReadFileData(path, text)) return false;
  lines = Split(text);
  return true;
}

std::vector<std::string> CGTextLineFile::Split(const std::string& text) {
  std::vector<std::string> lines;
  // A text shorter than the mark compares unequal and starts at 0.
  size_t begin = text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    size_t length = end - begin;
    // For "ab\r\n" the length drops from 3 to 2. The length test keeps an empty line from looking
    // at the byte before its start.
    if (length > 0 && text[end - 1] == '\r') --length;
    if (length > 0) lines.push_back(text.substr(begin, length));
    begin = end + 1;
  }
  return lines;
}
