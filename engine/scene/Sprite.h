#pragma once

#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/scene/Node.h"

namespace zivo {

class Renderer;
class SpriteFrame;
class Texture2D;
struct QuadDraw;

// An image: a texture, or a rectangle of one. Its content size is the rectangle's size (the untrimmed
// size for a frame). A file that cannot be loaded makes `create` answer null, as on the device.
class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // A frame of the sprite-frame cache.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  ~Sprite() override;

  bool init() override;
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithFile(const std::string& filename, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);

  virtual void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return m_texture; }
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return m_textureRect; }
  virtual void setDisplayFrame(SpriteFrame* frame);
  // The frame on show (null for a sprite without texture); retained by the sprite.
  SpriteFrame* getDisplayFrame() const { return m_displayFrame; }
  bool isFrameDisplayed(const SpriteFrame* frame) const;
  // The file the texture was loaded from (empty for raw textures).
  const std::string& getFileName() const;

  void setFlipX(bool flip) { m_flipX = flip; }
  void setFlipY(bool flip) { m_flipY = flip; }
  bool isFlipX() const { return m_flipX; }
  bool isFlipY() const { return m_flipY; }
  void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
  const BlendFunc& getBlendFunc() const { return m_blendFunc; }

  void draw(const AffineTransform& nodeToWorld) override;
  // What the sprite draws (texture, texels, place in its content, colour, blend); false when there is
  // nothing to draw.
  bool describeQuad(QuadDraw& quad) const;

 protected:
  Sprite() = default;

 private:
  // Kept out of draw: frames without a canvas only count the draw.
  void drawQuad(Renderer& renderer, const AffineTransform& nodeToWorld) const;

  Texture2D* m_texture = nullptr;
  SpriteFrame* m_displayFrame = nullptr;
  Rect m_textureRect;
  bool m_rectRotated = false;
  // A trimmed frame's centre relative to the untrimmed image's centre, and the untrimmed size.
  Vec2 m_unflippedOffset;
  Size m_untrimmedSize;
  bool m_flipX = false;
  bool m_flipY = false;
  BlendFunc m_blendFunc;
};

}  // namespace zivo
