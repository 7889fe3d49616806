#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace zivo {

class FontFace;

// The fonts labels are drawn with: font files named by a label (".ttf", ".otf", ".ttc", found through the
// file utilities) and one default face for every other name (system font names such as "Arial").
class FontLibrary {
 public:
  // Debian's fonts-dejavu-core.
  static constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  static FontLibrary& getInstance();

  // False (the previous default stays) when the file is no font.
  bool setDefaultFont(const std::string& fullPath);
  // The default face; the system font is loaded the first time when none was set. Null when there is none.
  std::shared_ptr<FontFace> getDefaultFace();
  std::shared_ptr<FontFace> faceFor(const std::string& fontName);
  // Forgets every face (the next use loads again).
  void clear();

 private:
  FontLibrary() = default;

  std::mutex m_mutex;
  std::shared_ptr<FontFace> m_default;
  bool m_defaultTried = false;
  std::map<std::string, std::shared_ptr<FontFace>> m_files;
};

}  // namespace zivo
