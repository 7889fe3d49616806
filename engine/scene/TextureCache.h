#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/RefMap.h"

namespace zivo {

class AsyncImageLoader;
class Texture2D;

// Textures by the full path of their image file (or the key given to raw pixels). A texture is "used"
// when a sprite draws it or the cache hands it out, at the director's clock; "unused" means that nothing but
// the cache holds it. Main thread only, except that asynchronous loads read their files on a worker thread.
class TextureCache {
 public:
  static constexpr size_t kMaxImageFileSize = 32u << 20;

  static TextureCache* getInstance();

  // The cached texture of the file, loaded on first use; null (after a log line) when the file is missing
  // or no readable image.
  Texture2D* addImage(const std::string& filename);
  // Reads the file on the worker thread and calls `done` on the main thread in a later frame with the
  // texture, or null when it cannot be loaded. A cached texture is handed over at once.
  void addImageAsync(const std::string& filename, std::function<void(Texture2D*)> done);
  // Caches a texture made from raw pixels (kept with the texture) under a key of the caller's choosing.
  void addTexture(const std::string& key, Texture2D* texture);
  Texture2D* textureForKey(const std::string& filename) const;
  void removeTextureForKey(const std::string& filename);
  void removeTexture(Texture2D* texture);
  void removeUnusedTextures();
  // Unused textures whose last use is at least `seconds` ago.
  void removeUnusedTexturesForTime(double seconds);
  void removeAllTextures();
  // The graphics context was lost: every cached texture loses its device copy (Texture2D::loseDeviceCopy).
  void loseDeviceCopies();
  // After the graphics context was rebuilt: file textures are read again from their files, raw textures are
  // rebuilt from the bytes they keep, drawn-into ones keep their pictures. Answers how many textures were
  // rebuilt; one whose file cannot be read again stays lost (logged).
  size_t reloadAllTextures();
  size_t getTextureCount() const { return m_textures.size(); }
  // Asynchronous loads not yet handed over.
  size_t getPendingLoads() const { return m_pendingLoads; }

 private:
  TextureCache();
  std::string keyFor(const std::string& filename) const;
  Texture2D* store(const std::string& key, const std::vector<char>& bytes, const std::string& filename);

  RefMap<Texture2D> m_textures;
  std::unique_ptr<AsyncImageLoader> m_loader;
  size_t m_pendingLoads = 0;
};

}  // namespace zivo
