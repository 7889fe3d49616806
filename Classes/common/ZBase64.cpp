/*
 * Converts between bytes and Base64 text, 3 bytes to 4 letters, through a 24-bit group. Encode
 * indexes the alphabet with 6 bits at a time; Decode uses the reverse table kValues, built from
 * the same alphabet during static initialisation.
 */
#include "common/ZBase64.h"

#include <array>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-";

std::array<unsigned char, 256> makeValues() {
  // Entries start at 0, so an unknown letter decodes like 'A'.
  std::array<unsigned char, 256> values{};
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
  return values;
}

const std::array<unsigned char, 256> kValues = makeValues();

unsigned value(char letter) { return kValues[static_cast<unsigned char>(letter)]; }

}  // namespace

std::string ZBase64::Encode(const unsigned char* data, int length) {
  std::string text;
  if (!data || length <= 0) return text;
  text.reserve((static_cast<size_t>(length) + 2) / 3 * 4);
  int i = 0;
  for (; i + 3 <= length; i += 3) {
    // Bytes 1, 2, 3 form 0x010203, whose 6-bit parts 0, 16, 8, 3 give "AQID".
    unsigned group = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  int rest = length - i;
  if (rest > 0) {
    // Absent bytes count as zero bits: a lone byte 1 gives "AQ==".
    unsigned group = data[i] << 16;
    if (rest == 2) group |= data[i + 1] << 8;
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::string ZBase64::Decode(const char* text, int length, int& count) {
  std::string bytes;
  if (!text || length <= 0) return bytes;
  bytes.reserve(static_cast<size_t>(length) / 4 * 3 + 3);
  long long i = 0;
  while (i < length) {
    if (text[i] == '\n' || text[i] == '\r') {
      ++i;
      continue;
    }
    char letters[4] = {'=', '=', '=', '='};
    int taken = 0;
    while (taken < 4 && i + taken < length) {
      letters[taken] = text[i + taken];
      ++taken;
    }
    // The index is a long long, so this step cannot overflow near the largest int length.
    i += 4;
    // One letter carries 6 bits, too few for a byte.
    if (taken < 2) break;
    unsigned group = (value(letters[0]) << 18) | (value(letters[1]) << 12);
    bytes += static_cast<char>((group >> 16) & 0xFF);
    // Padding ends its group, not the text; decoding goes on with the next group.
    if (letters[2] == '=') continue;
    group |= value(letters[2]) << 6;
    bytes += static_cast<char>((group >> 8) & 0xFF);
    if (letters[3] == '=') continue;
    group |= value(letters[3]);
    bytes += static_cast<char>(group & 0xFF);
  }
  count += static_cast<int>(bytes.size());
  return bytes;
}
