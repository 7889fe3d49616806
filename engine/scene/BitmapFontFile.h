#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Rect.h"

namespace zivo {

// One character of a bitmap font: its cell on the page and where it sits from the pen (y down from the
// line's top).
struct BitmapGlyph {
  Rect rect;
  float offsetX = 0;
  float offsetY = 0;
  float advance = 0;
};

// A ".fnt" text file: "info size=", "common lineHeight=", the first "page file=" and its "char" lines.
// Values outside the font's plausible range make the file unreadable; characters beyond kMaxCharacters,
// on other pages or with negative cells are skipped.
class BitmapFontFile {
 public:
  static constexpr size_t kMaxCharacters = 65536;
  static constexpr float kMaxValue = 4096;

  // False when the text has no usable "common lineHeight=".
  bool parse(const std::string& text);

  float getFontSize() const { return m_fontSize; }
  float getLineHeight() const { return m_lineHeight; }
  // The page image's name, relative to the font file's folder (empty when none).
  const std::string& getPageFile() const { return m_pageFile; }
  const BitmapGlyph* glyph(uint32_t codePoint) const;
  size_t getGlyphCount() const { return m_glyphs.size(); }

 private:
  float m_fontSize = 0;
  float m_lineHeight = 0;
  std::string m_pageFile;
  std::map<uint32_t, BitmapGlyph> m_glyphs;
};

}  // namespace zivo
