/*
 * Measures and rasterises characters of one font through FreeType, from font bytes held in memory.
 * load reads the file, and open must succeed before the object is handed out, since the other
 * methods use the face and the em size it sets. Metrics are kept per em and multiplied by the
 * pixel size on request, while glyph bitmaps are cached per character and size; a mutex guards
 * both caches and the face they share.
 */
#include "engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace zivo {

struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Handles() {
    // The face belongs to the library, so it goes first.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::shared_ptr<FontFace> FontFace::load(const std::string& fullPath) {
  std::vector<char> bytes;
  if (fullPath.empty() || !FileUtils::readWholeFile(fullPath, bytes, kMaxFontFileSize)) {
    log("FontFace: cannot read %s", fullPath.c_str());
    return nullptr;
  }
  std::shared_ptr<FontFace> face(
      new FontFace(fullPath, std::vector<unsigned char>(bytes.begin(), bytes.end())));
  if (!face->open()) {
    log("FontFace: %s is no font", fullPath.c_str());
    return nullptr;
  }
  return face;
}

FontFace::FontFace(std::string path, std::vector<unsigned char> bytes)
    : m_path(std::move(path)), m_bytes(std::move(bytes)), m_handles(std::make_unique<Handles>()) {}

FontFace::~FontFace() = default;

bool FontFace::open() {
  if (FT_Init_FreeType(&m_handles->library) != 0) return false;
  // FreeType makes no copy and reads from this buffer for as long as the face lives, so m_bytes
  // must stay unchanged.
  if (FT_New_Memory_Face(m_handles->library, m_bytes.data(), static_cast<FT_Long>(m_bytes.size()), 0,
                         &m_handles->face) != 0) {
    return false;
  }
  FT_Face face = m_handles->face;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return false;
  m_unitsPerEm = static_cast<float>(face->units_per_EM);
  m_ascender = static_cast<float>(face->ascender) / m_unitsPerEm;
  // FreeType gives a descender below the baseline as negative; -200 of 1000 units becomes 0.2.
  m_descender = static_cast<float>(-face->descender) / m_unitsPerEm;
  m_height = static_cast<float>(face->height) / m_unitsPerEm;
  return true;
}

float FontFace::advance(uint32_t codePoint, float pixelSize) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_advances.find(codePoint);
  if (it == m_advances.end()) {
    FT_Face face = m_handles->face;
    FT_Fixed units = 0;
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Unscaled font units let one cached value serve all sizes: 600 of 1000 units at size 20 is 12
    // pixels. A failed lookup is cached as 0.
    if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) != 0) units = 0;
    it = m_advances.emplace(codePoint, static_cast<float>(units) / m_unitsPerEm).first;
  }
  return it->second * pixelSize;
}

float FontFace::ascender(float pixelSize) const { return m_ascender * pixelSize; }
float FontFace::descender(float pixelSize) const { return m_descender * pixelSize; }
float FontFace::lineHeight(float pixelSize) const { return m_height * pixelSize; }

Glyph FontFace::glyph(uint32_t codePoint, float pixelSize) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // FreeType sizes count in 64ths, so 12.5 becomes 800, and sizes that round to the same 64th
  // share a cache entry.
  int size64 = static_cast<int>(std::lround(std::clamp(pixelSize, 1.0f, kMaxPixelSize) * 64));
  auto key = std::make_pair(codePoint, size64);
  auto it = m_glyphs.find(key);
  if (it != m_glyphs.end()) return it->second;
  // A full cache is dropped whole; glyphs are returned by value, so callers keep theirs.
  if (m_glyphs.size() >= kMaxCachedGlyphs) m_glyphs.clear();

  FT_Face face = m_handles->face;
  if (FT_Set_Char_Size(face, 0, size64, 72, 72) != 0 ||
      FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    return Glyph();
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Glyph glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.left = face->glyph->bitmap_left;
  glyph.top = face->glyph->bitmap_top;
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
  for (int y = 0; y < glyph.height; ++y) {
    // Bitmap rows can be padded, so they are stepped by pitch and packed to the glyph's width.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<ptrdiff_t>(y) * glyph.width);
  }
  return m_glyphs.emplace(key, std::move(glyph)).first->second;
}

}  // namespace zivo
