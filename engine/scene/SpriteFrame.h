#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace zivo {

class Texture2D;

// A rectangle of a texture shown by a sprite: the rect in the texture (possibly rotated by 90 degrees),
// the offset of its centre from the centre of the untrimmed image, and the untrimmed size.
class SpriteFrame : public Ref {
 public:
  // The texture is retained.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);
  // The whole image of the file, or a rectangle of it, loaded through the texture cache; null when it cannot
  // be loaded.
  static SpriteFrame* create(const std::string& filename);
  static SpriteFrame* create(const std::string& filename, const Rect& rect);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return m_texture; }
  const Rect& getRect() const { return m_rect; }
  bool isRotated() const { return m_rotated; }
  const Vec2& getOffset() const { return m_offset; }
  const Size& getOriginalSize() const { return m_originalSize; }

 private:
  SpriteFrame() = default;

  Texture2D* m_texture = nullptr;
  Rect m_rect;
  bool m_rotated = false;
  Vec2 m_offset;
  Size m_originalSize;
};

}  // namespace zivo
