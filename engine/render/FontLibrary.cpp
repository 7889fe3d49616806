#include "engine/render/FontLibrary.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/FontFace.h"

namespace zivo {

namespace {
bool isFontFileName(const std::string& name) {
  auto endsWith = [&name](const char* suffix) {
    std::string s(suffix);
    return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  return endsWith(".ttf") || endsWith(".otf") || endsWith(".ttc");
}

constexpr size_t kMaxFontFiles = 32;
}  // namespace

FontLibrary& FontLibrary::getInstance() {
  static FontLibrary* library = new FontLibrary();
  return *library;
}

bool FontLibrary::setDefaultFont(const std::string& fullPath) {
  std::shared_ptr<FontFace> face = FontFace::load(fullPath);
  if (!face) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_default = face;
  m_defaultTried = true;
  return true;
}

std::shared_ptr<FontFace> FontLibrary::getDefaultFace() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_defaultTried) {
    m_defaultTried = true;
    m_default = FontFace::load(kSystemFontPath);
  }
  return m_default;
}

std::shared_ptr<FontFace> FontLibrary::faceFor(const std::string& fontName) {
  if (isFontFileName(fontName)) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontName);
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_files.find(path);
    if (it != m_files.end()) return it->second ? it->second : nullptr;
    lock.unlock();
    std::shared_ptr<FontFace> face =
        FileUtils::getInstance()->isFileExist(path) ? FontFace::load(path) : nullptr;
    lock.lock();
    if (m_files.size() < kMaxFontFiles) m_files[path] = face;
    if (face) return face;
  }
  return getDefaultFace();
}

void FontLibrary::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_default.reset();
  m_defaultTried = false;
  m_files.clear();
}

}  // namespace zivo
