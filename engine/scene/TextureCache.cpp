/*
 * Loads image files and shares the resulting textures by full path. addImage and addImageAsync
 * look in m_textures first, then get the file's bytes and pass them to store, which makes the
 * texture and caches it. Both, like addTexture, stamp the director's time, which
 * removeUnusedTexturesForTime later compares. After a lost graphics context loseDeviceCopies comes
 * first and reloadAllTextures second; they work on the same texture objects, so pointers held
 * elsewhere stay valid.
 */
#include "engine/scene/TextureCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/AsyncImageLoader.h"
#include "engine/scene/Texture2D.h"

namespace zivo {

namespace {
double now() { return Director::getInstance()->getTotalTime(); }
}  // namespace

TextureCache* TextureCache::getInstance() {
  static TextureCache* cache = new TextureCache();
  return cache;
}

TextureCache::TextureCache() : m_loader(std::make_unique<AsyncImageLoader>(kMaxImageFileSize)) {}

std::string TextureCache::keyFor(const std::string& filename) const {
  return FileUtils::getInstance()->fullPathForFilename(filename);
}

Texture2D* TextureCache::store(const std::string& key, const std::vector<char>& bytes,
                               const std::string& filename) {
  Texture2D* texture =
      Texture2D::createWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), key);
  if (!texture) {
    log("TextureCache: %s is no readable image", filename.c_str());
    return nullptr;
  }
  texture->markUsed(now());
  m_textures.set(key, texture);
  return texture;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
  if (filename.empty()) return nullptr;
  std::string key = keyFor(filename);
  if (Texture2D* cached = m_textures.get(key)) {
    cached->markUsed(now());
    return cached;
  }
  std::vector<char> bytes;
  if (key.empty() || !FileUtils::getInstance()->readFile(key, bytes, kMaxImageFileSize)) {
    log("TextureCache: cannot load %s", filename.c_str());
    return nullptr;
  }
  return store(key, bytes, filename);
}

void TextureCache::addImageAsync(const std::string& filename, std::function<void(Texture2D*)> done) {
  std::string key = filename.empty() ? "" : keyFor(filename);
  if (Texture2D* cached = m_textures.get(key)) {
    cached->markUsed(now());
    if (done) done(cached);
    return;
  }
  ++m_pendingLoads;
  m_loader->load(key, [this, key, filename, done](bool ok, std::vector<char>& bytes) {
    // Lowered before done runs, so getPendingLoads no longer counts this load inside the callback.
    --m_pendingLoads;
    // Looked up again because the file may have been cached meanwhile. Two requests for one
    // uncached file both start a load, but the later one finds the first one's texture and shares
    // it, even if its own read failed.
    Texture2D* texture = m_textures.get(key);
    if (!texture && ok) texture = store(key, bytes, filename);
    // store logs unreadable images itself, so only a failed read is logged here.
    if (!texture && !ok) log("TextureCache: cannot load %s", filename.c_str());
    if (done) done(texture);
  });
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
  if (!texture || key.empty()) return;
  texture->markUsed(now());
  m_textures.set(key, texture);
}

Texture2D* TextureCache::textureForKey(const std::string& filename) const {
  // The name is tried as given first, since keys passed to addTexture need not be paths; only then
  // is it resolved to a full path.
  if (Texture2D* texture = m_textures.get(filename)) return texture;
  return m_textures.get(keyFor(filename));
}

void TextureCache::removeTextureForKey(const std::string& filename) {
  // Same order as textureForKey, so an exact key wins and the entry under the resolved path then
  // stays.
  if (m_textures.contains(filename)) {
    m_textures.erase(filename);
  } else {
    m_textures.erase(keyFor(filename));
  }
}

void TextureCache::removeTexture(Texture2D* texture) { m_textures.eraseValue(texture); }

void TextureCache::removeUnusedTextures() { m_textures.eraseUnused(); }

void TextureCache::removeUnusedTexturesForTime(double seconds) {
  double current = now();
  m_textures.eraseIf([current, seconds](const std::string&, const Texture2D* texture) {
    // The single reference is the cache's own. The limit is inclusive: with seconds = 5, a texture
    // last used at 10 can go from time 15 on.
    return texture->getReferenceCount() == 1 && current - texture->getLastUseTime() >= seconds;
  });
}

void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::loseDeviceCopies() {
  for (const auto& entry : m_textures) entry.second->loseDeviceCopy();
}

size_t TextureCache::reloadAllTextures() {
  size_t rebuilt = 0;
  for (const auto& entry : m_textures) {
    Texture2D* texture = entry.second;
    // Drawn-into textures must not reach the file branch, where reloadFromImageData would drop
    // their picture.
    if (texture->rebuildFromRawData() || texture->getDrawableImage()) {
      ++rebuilt;
      continue;
    }
    std::vector<char> bytes;
    if (FileUtils::readWholeFile(texture->getKey(), bytes, kMaxImageFileSize) &&
        texture->reloadFromImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
      ++rebuilt;
    } else {
      log("TextureCache: cannot reload %s", texture->getKey().c_str());
    }
  }
  return rebuilt;
}

}  // namespace zivo
