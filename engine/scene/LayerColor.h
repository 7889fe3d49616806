/*
 * Declares a coloured rectangle layer whose colour and opacity live in the node, so that this
 * class adds only the blend function as state.
 */
#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/scene/Layer.h"

namespace zivo {

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);

  // Keeps the current height; like the other two, it resizes through setContentSize, which also
  // marks the transform for an update.
  void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
  void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
  void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
  void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
  const BlendFunc& getBlendFunc() const { return m_blendFunc; }

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  LayerColor() = default;

 private:
  // Its default value selects premultiplied colour in draw.
  BlendFunc m_blendFunc;
};

}  // namespace zivo
