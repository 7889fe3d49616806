#pragma once

#include <cstddef>
#include <string>

#include "engine/base/RefMap.h"

namespace zivo {

class Texture2D;

// Textures by the full path of their image file. A texture stays while the cache holds it; "unused" means
// that nothing but the cache holds it. Main thread only.
class TextureCache {
 public:
  static TextureCache* getInstance();

  // The cached texture of the file, loaded on first use; null (after a log line) when the file is missing
  // or no readable image.
  Texture2D* addImage(const std::string& filename);
  Texture2D* textureForKey(const std::string& filename) const;
  void removeTextureForKey(const std::string& filename);
  void removeTexture(Texture2D* texture);
  void removeUnusedTextures();
  void removeAllTextures();
  size_t getTextureCount() const { return m_textures.size(); }

 private:
  TextureCache() = default;
  std::string keyFor(const std::string& filename) const;

  RefMap<Texture2D> m_textures;
};

}  // namespace zivo
