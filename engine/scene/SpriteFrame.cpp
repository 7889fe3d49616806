/*
 * Makes frames that pair a retained texture with the geometry needed to show part of it. The file
 * versions load through the texture cache, and each route ends in the five-argument
 * createWithTexture, the one place that fills the fields.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace zivo {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  // An untrimmed frame has no offset and its rect's own size as original size.
  return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame();
  assignRetained(frame->m_texture, texture);
  frame->m_rect = rect;
  frame->m_rotated = rotated;
  frame->m_offset = offset;
  frame->m_originalSize = originalSize;
  return finishCreate(frame, true);
}

SpriteFrame* SpriteFrame::create(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  return texture ? createWithTexture(texture, Rect(Vec2(), texture->getContentSize())) : nullptr;
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
  // A failed load arrives as a null texture, which createWithTexture answers with null.
  return createWithTexture(TextureCache::getInstance()->addImage(filename), rect);
}

SpriteFrame::~SpriteFrame() { releaseAndClear(m_texture); }

}  // namespace zivo
