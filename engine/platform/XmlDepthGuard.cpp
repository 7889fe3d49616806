/*
 * Scans the text once without building a tree, keeping a count of open elements and stopping at
 * the first one that goes past the limit.
 */
#include "engine/platform/XmlDepthGuard.h"

namespace zivo {

bool XmlDepthGuard::exceeds(const char* text, size_t size, int maxDepth) {
  int depth = 0;
  size_t i = 0;
  while (i < size) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    bool closing = i + 1 < size && text[i + 1] == '/';
    bool special = i + 1 < size && (text[i + 1] == '!' || text[i + 1] == '?');
    char quote = 0;
    size_t j = i + 1;
    for (; j < size; ++j) {
      char c = text[j];
      // A '>' inside a quoted attribute value does not end the tag, so <a b=">"> is read as one
      // tag.
      if (quote) {
        if (c == quote) quote = 0;
      } else if ((c == '"' || c == '\'') && !special) {
        quote = c;
      } else if (c == '>') {
        break;
      }
    }
    if (j >= size) break;
    bool selfClosing = text[j - 1] == '/';
    if (closing) {
      if (depth > 0) --depth;
    } else if (!special && !selfClosing) {
      if (++depth > maxDepth) return true;
    }
    i = j + 1;
  }
  return false;
}

}  // namespace zivo
