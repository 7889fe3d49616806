/*
 * Fills the layer's content rectangle with one colour. The create forms and init supply missing
 * arguments, transparent black and the window size, and lead to initWithColor, which stores the
 * colour as node colour and opacity. draw reads the displayed values, so a cascading parent tints
 * and fades the fill.
 */
#include "engine/scene/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/DrawColor.h"
#include "engine/render/QuadDraw.h"

namespace zivo {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  return finishCreate(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
  Size win = Director::getInstance()->getWinSize();
  return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(color.rgb());
  setOpacity(color.a);
  // Comes after Layer::init, which sets the window size and would overwrite this one.
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Director::getInstance()->getRenderer();
  if (!renderer->isDrawing()) {
    renderer->countDraw();
    return;
  }
  QuadDraw quad;
  quad.rect = Rect(Vec2(), getContentSize());
  // White at opacity 128 stays 255, 255, 255, 128 when the source factor differs from the default.
  const Color3B& color = getDisplayedColor();
  uint8_t opacity = getDisplayedOpacity();
  // With a source factor of ONE the fill is premultiplied; otherwise the blend applies the alpha itself.
  quad.color = m_blendFunc.src == BlendFunc().src ? DrawColor::premultiplied(color, opacity)
                                                  : Color4B(color.r, color.g, color.b, opacity);
  quad.blend = m_blendFunc;
  renderer->drawQuad(quad, nodeToWorld);
}

}  // namespace zivo
