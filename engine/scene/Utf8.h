#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zivo {

// Splits UTF-8 text into characters. A byte that does not start a well-formed sequence is one character.
class Utf8 {
 public:
  // Byte length of the character that starts at `offset` (1 for a malformed one, 0 at the end).
  static size_t characterLength(const std::string& text, size_t offset);
  static size_t countCharacters(const std::string& text);
  // Where the last character starts (0 for empty text).
  static size_t lastCharacterStart(const std::string& text);
  static std::vector<std::string> characters(const std::string& text);
  // The code point of one character as `characters` splits them (a malformed byte stands for itself).
  static uint32_t codePoint(const std::string& character);
  // The text as UTF-16; characters beyond the first plane become surrogate pairs and every malformed
  // character becomes U+FFFD.
  static std::u16string toUtf16(const std::string& text);
};

}  // namespace zivo
