#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace zivo {

class SpriteFrame;

// An image cut in nine parts by its cap insets, so that it stretches to any preferred size with corners
// kept. Without insets the image is cut in thirds. Its content size is the preferred size, the image's
// size until one is set.
class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& filename);
  static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
  static Scale9Sprite* create(const Rect& capInsets, const std::string& filename);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
  static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                 const Rect& capInsets = Rect());
  ~Scale9Sprite() override;

  bool init() override;
  virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  const Size& getOriginalSize() const { return m_originalSize; }
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return m_capInsets; }
  SpriteFrame* getSpriteFrame() const { return m_frame; }
  virtual void setSpriteFrame(SpriteFrame* frame);

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  Scale9Sprite() = default;

 private:
  SpriteFrame* m_frame = nullptr;
  Size m_originalSize;
  Rect m_capInsets;
};

}  // namespace zivo
