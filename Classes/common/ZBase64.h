#pragma once

#include <string>

// Base64 of the HTTP bodies: "*" and "-" are the 63rd and 64th letters, "=" pads; no line breaks.
class ZBase64 {
 public:
  static std::string Encode(const unsigned char* data, int length);
  // Decodes the first `length` characters of `text` (never reads past them) in groups of 4; a line break where a group would start is skipped, a letter outside the alphabet counts as 0,
  // and a group cut short by the end yields the bytes its letters hold. Adds the bytes decoded to `count`.
  static std::string Decode(const char* text, int length, int& count);
};
