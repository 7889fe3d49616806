// Font files through FreeType as the engine opens them: any bytes as a font, or the system font with bytes
// changed at offsets the input gives (which reaches far deeper into its tables). Each opened face is measured
// and renders a few glyphs.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"

namespace {

const std::vector<char>& systemFont() {
  static const std::vector<char> bytes = [] {
    std::ifstream in(zivo::FontLibrary::kSystemFontPath, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    zivo::setLogSink([](const std::string&) {});
    return (std::filesystem::temp_directory_path() / "fuzz_engine_font.ttf").string();
  }();
  if (size == 0) return 0;
  std::vector<char> font;
  if (data[0] % 2 == 0 || systemFont().empty()) {
    font.assign(data + 1, data + size);
  } else {
    // Patches of five bytes: a 32-bit offset into the font, then the new byte.
    font = systemFont();
    for (size_t i = 1; i + 5 <= size; i += 5) {
      uint32_t offset = static_cast<uint32_t>(data[i]) | static_cast<uint32_t>(data[i + 1]) << 8 |
                        static_cast<uint32_t>(data[i + 2]) << 16 | static_cast<uint32_t>(data[i + 3]) << 24;
      font[offset % font.size()] = static_cast<char>(data[i + 4]);
    }
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(font.data(), static_cast<std::streamsize>(font.size()));
  auto face = zivo::FontFace::load(path);
  if (!face) return 0;
  for (float pixels : {12.0f, 40.0f}) {
    face->lineHeight(pixels);
    for (uint32_t codePoint : {0x41u, 0x67u, 0x4e2du, 0x1f600u}) {
      face->advance(codePoint, pixels);
      face->glyph(codePoint, pixels);
    }
  }
  return 0;
}
