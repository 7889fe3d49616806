// Bitmap font files (".fnt") of the resources.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/BitmapFontFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zivo::BitmapFontFile font;
  // A font that parses must have a line height above zero and no more than kMaxCharacters glyphs;
  // a failed parse is accepted.
  if (font.parse(std::string(reinterpret_cast<const char*>(data), size)) &&
      (font.getLineHeight() <= 0 || font.getGlyphCount() > zivo::BitmapFontFile::kMaxCharacters)) {
    __builtin_trap();
  }
  return 0;
}
