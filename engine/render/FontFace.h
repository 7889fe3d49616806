#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zivo {

// One glyph rendered at one size: coverage bytes (0..255), rows from the top, and where they sit
// relative to the pen on the baseline (left, top: pixels right of and above the pen).
struct Glyph {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

// A font file opened with FreeType: advances and line metrics at any size (from the font's design units,
// so the same on every machine) and anti-aliased glyphs. Characters the font lacks use its missing-glyph
// shape. Safe to call from several threads.
class FontFace {
 public:
  static constexpr size_t kMaxFontFileSize = 32u << 20;
  static constexpr float kMaxPixelSize = 512;
  static constexpr size_t kMaxCachedGlyphs = 4096;

  // Null (after a log line) when the file cannot be read or is no font.
  static std::shared_ptr<FontFace> load(const std::string& fullPath);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& getPath() const { return m_path; }
  float advance(uint32_t codePoint, float pixelSize) const;
  float ascender(float pixelSize) const;
  float descender(float pixelSize) const;  // below the baseline, positive
  float lineHeight(float pixelSize) const;
  // The glyph at the size (clamped to 1..kMaxPixelSize).
  Glyph glyph(uint32_t codePoint, float pixelSize) const;

 private:
  struct Handles;
  FontFace(std::string path, std::vector<unsigned char> bytes);
  bool open();

  std::string m_path;
  std::vector<unsigned char> m_bytes;
  std::unique_ptr<Handles> m_handles;
  float m_unitsPerEm = 1;
  float m_ascender = 0;
  float m_descender = 0;
  float m_height = 0;
  mutable std::mutex m_mutex;
  mutable std::unordered_map<uint32_t, float> m_advances;
  mutable std::map<std::pair<uint32_t, int>, Glyph> m_glyphs;
};

}  // namespace zivo
