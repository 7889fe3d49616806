/*
 * Counts characters by skipping as many following bytes as the lead byte announces, without
 * checking that they are continuation bytes.
 */
#include "common/UTF8WordCount.h"

int getUTF8WordCount(const char* text) {
  if (!text) return 0;
  int count = 0;
  const unsigned char* at = reinterpret_cast<const unsigned char*>(text);
  while (*at != 0) {
    unsigned char lead = *at++;
    if (lead >= 0x80 && lead < 0xC0) continue;
    ++count;
    int following = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    for (; following > 0 && *at != 0; --following) ++at;
  }
  return count;
}
