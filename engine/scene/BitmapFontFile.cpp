/*
 * Reads a bitmap font description line by line, choosing by each line's first word and picking
 * "key=value" pairs out of it. The helpers leave their output untouched on failure, so the
 * defaults set by parse stand for missing keys. Glyphs land in a map by code point, and glyph
 * looks them up there. A bad character line is skipped, while a bad line height or size fails the
 * whole parse.
 */
#include "engine/scene/BitmapFontFile.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace zivo {

namespace {

// The number after "key=" in a line, when there is one and it is finite.
bool readValue(const std::string& line, const std::string& key, float& value) {
  std::string pattern = " " + key + "=";
  // The space put in front lets a key match at the line's start, and the one in the pattern keeps
  // "x" from matching inside "max".
  size_t at = (" " + line).find(pattern);
  if (at == std::string::npos) return false;
  // The added space shifts positions by one, so at is where the key itself starts in line: in
  // "char id=65" it is 5, and the number starts at 5 + 2 + 1 = 8.
  const char* start = line.c_str() + at + key.size() + 1;
  char* end = nullptr;
  double number = std::strtod(start, &end);
  if (end == start || !std::isfinite(number)) return false;
  value = static_cast<float>(number);
  return true;
}

bool readQuoted(const std::string& line, const std::string& key, std::string& value) {
  std::string pattern = " " + key + "=\"";
  size_t at = (" " + line).find(pattern);
  if (at == std::string::npos) return false;
  // Less one for the added space; this is the first character after the opening quote.
  size_t start = at + pattern.size() - 1;
  size_t end = line.find('"', start);
  if (end == std::string::npos) return false;
  value = line.substr(start, end - start);
  return true;
}

bool startsWith(const std::string& line, const char* word) {
  return line.compare(0, std::string(word).size(), word) == 0;
}

bool inRange(float v, float low) { return v >= low && v <= BitmapFontFile::kMaxValue; }

}  // namespace

bool BitmapFontFile::parse(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  float size = 0, lineHeight = 0;
  bool hasCommon = false;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (startsWith(line, "info ")) readValue(line, "size", size);
    if (startsWith(line, "common ")) hasCommon = readValue(line, "lineHeight", lineHeight);
    if (startsWith(line, "page ") && m_pageFile.empty()) {
      float id = -1;
      if (readValue(line, "id", id) && id == 0) readQuoted(line, "file", m_pageFile);
    }
    // The space after the word keeps out "chars count=" lines.
    if (startsWith(line, "char ") && m_glyphs.size() < kMaxCharacters) {
      float id = -1, x = -1, y = -1, w = -1, h = -1, ox = 0, oy = 0, advance = 0, page = 0;
      // May fail: a character without a page counts as on page 0.
      readValue(line, "page", page);
      if (!readValue(line, "id", id) || !readValue(line, "x", x) || !readValue(line, "y", y) ||
          !readValue(line, "width", w) || !readValue(line, "height", h) || page != 0) {
        continue;
      }
      readValue(line, "xoffset", ox);
      readValue(line, "yoffset", oy);
      readValue(line, "xadvance", advance);
      // Checked before the cast below, as converting a negative or too large float to an integer
      // is undefined.
      if (id < 0 || id > 0x10FFFF || !inRange(x, 0) || !inRange(y, 0) || !inRange(w, 0) || !inRange(h, 0) ||
          !inRange(ox, -kMaxValue) || !inRange(oy, -kMaxValue) || !inRange(advance, -kMaxValue)) {
        continue;
      }
      BitmapGlyph glyph;
      glyph.rect = Rect(x, y, w, h);
      glyph.offsetX = ox;
      glyph.offsetY = oy;
      glyph.advance = advance;
      // A repeated id replaces the earlier glyph.
      m_glyphs[static_cast<uint32_t>(id)] = glyph;
    }
  }
  // A negative size counts by its magnitude, -32 as 32; a missing or zero one falls back to the
  // line height.
  size = std::fabs(size);
  if (!hasCommon || lineHeight <= 0 || lineHeight > kMaxValue || size > kMaxValue) return false;
  m_fontSize = size > 0 ? size : lineHeight;
  m_lineHeight = lineHeight;
  return true;
}

const BitmapGlyph* BitmapFontFile::glyph(uint32_t codePoint) const {
  auto it = m_glyphs.find(codePoint);
  return it == m_glyphs.end() ? nullptr : &it->second;
}

}  // namespace zivo
