#include "engine/scene/TextureCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Texture2D.h"

namespace zivo {

namespace {
constexpr size_t kMaxImageFileSize = 32u << 20;
}

TextureCache* TextureCache::getInstance() {
  static TextureCache* cache = new TextureCache();
  return cache;
}

std::string TextureCache::keyFor(const std::string& filename) const {
  return FileUtils::getInstance()->fullPathForFilename(filename);
}

Texture2D* TextureCache::addImage(const std::string& filename) {
  if (filename.empty()) return nullptr;
  std::string key = keyFor(filename);
  double now = Director::getInstance()->getTotalTime();
  if (Texture2D* cached = m_textures.get(key)) {
    cached->markUsed(now);
    return cached;
  }
  std::vector<char> bytes;
  if (key.empty() || !FileUtils::getInstance()->readFile(key, bytes, kMaxImageFileSize)) {
    log("TextureCache: cannot load %s", filename.c_str());
    return nullptr;
  }
  Texture2D* texture =
      Texture2D::createWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), key);
  if (!texture) {
    log("TextureCache: %s is no readable image", filename.c_str());
    return nullptr;
  }
  texture->markUsed(now);
  m_textures.set(key, texture);
  return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& filename) const {
  return m_textures.get(keyFor(filename));
}

void TextureCache::removeTextureForKey(const std::string& filename) { m_textures.erase(keyFor(filename)); }

void TextureCache::removeTexture(Texture2D* texture) { m_textures.eraseValue(texture); }

void TextureCache::removeUnusedTextures() { m_textures.eraseUnused(); }

void TextureCache::removeAllTextures() { m_textures.clear(); }

}  // namespace zivo
