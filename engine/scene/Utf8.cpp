/*
 * Walks UTF-8 text by byte offset, with characterLength as the one rule for where a character
 * ends. It returns at least 1 before the end of the text, so the loops built on it advance even
 * over malformed bytes. It checks only the lead byte and the continuation bytes; toUtf16 adds the
 * checks for overlong forms, surrogates and the upper limit.
 */
#include "engine/scene/Utf8.h"

namespace zivo {

size_t Utf8::characterLength(const std::string& text, size_t offset) {
  if (offset >= text.size()) return 0;
  auto lead = static_cast<unsigned char>(text[offset]);
  size_t length = 1;
  // Bytes 0x80 to 0xC1 and 0xF5 upwards cannot lead a sequence and keep length 1.
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC2) {
    length = 2;
  }
  if (length == 1 || offset + length > text.size()) return 1;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

size_t Utf8::countCharacters(const std::string& text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); offset += characterLength(text, offset)) ++count;
  return count;
}

size_t Utf8::lastCharacterStart(const std::string& text) {
  size_t last = 0;
  for (size_t offset = 0; offset < text.size(); offset += characterLength(text, offset)) last = offset;
  return last;
}

std::vector<std::string> Utf8::characters(const std::string& text) {
  std::vector<std::string> result;
  for (size_t offset = 0; offset < text.size();) {
    size_t length = characterLength(text, offset);
    result.push_back(text.substr(offset, length));
    offset += length;
  }
  return result;
}

uint32_t Utf8::codePoint(const std::string& character) {
  if (character.empty()) return 0;
  auto byte = [&character](size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(character[i]));
  };
  size_t length = characterLength(character, 0);
  if (length == 1) return byte(0);
  // The mask drops the length bits: for C3 A9 (length 2) it is 0x1F, which leaves 3, and (3 << 6)
  // | 0x29 gives 0xE9.
  uint32_t value = byte(0) & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return value;
}

std::u16string Utf8::toUtf16(const std::string& text) {
  constexpr char16_t kReplacement = 0xFFFD;
  // The smallest code that needs each length, indexed by length: E0 80 80 decodes to 0, below
  // 0x800, and becomes one U+FFFD.
  static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u16string result;
  result.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) {
    size_t length = characterLength(text, offset);
    char32_t code = codePoint(text.substr(offset, length));
    // codePoint hands a malformed byte back raw, so a single byte from 0x80 up must be caught
    // here.
    bool malformed = length == 1 ? code >= 0x80 : code < kShortest[length];
    if (malformed || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    if (code > 0xFFFF) {
      // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
      code -= 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(code));
    }
    offset += length;
  }
  return result;
}

}  // namespace zivo
