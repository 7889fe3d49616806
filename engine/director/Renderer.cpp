/*
 * Counts draws, and turns them into pixels when a canvas is bound. Bound canvases form a stack
 * whose top receives the quads, so a nested target can take over and hand back. renderFrame uses
 * this to make a picture: it binds a canvas for the wallpapers, then one for the scene, and visits
 * the scene again with drawing on.
 */
#include "engine/director/Renderer.h"

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PendingFill.h"
#include "engine/render/QuadDraw.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace zivo {

void Renderer::pushCanvas(Canvas* canvas) {
  // A null canvas adds nothing to the stack, so it must not be paired with popCanvas, which would
  // unbind the canvas beneath. The stack does not own its canvases; each must outlive its binding.
  if (!canvas) return;
  m_canvases.push_back(canvas);
  m_canvas = canvas;
}

void Renderer::popCanvas() {
  if (m_canvases.empty()) return;
  m_canvases.pop_back();
  m_canvas = m_canvases.empty() ? nullptr : m_canvases.back();
}

void Renderer::drawQuad(const QuadDraw& quad, const AffineTransform& nodeToWorld) {
  countDraw();
  if (Canvas* canvas = getCanvas()) Rasterizer::draw(*canvas, quad, nodeToWorld);
}

void Renderer::loseContext() { TextureCache::getInstance()->loseDeviceCopies(); }

void Renderer::resetState() {
  m_canvases.clear();
  m_canvas = nullptr;
  beginFrame();
}

Image Renderer::renderFrame() {
  m_framePixels = 0;
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView() ? director->getOpenGLView() : GLView::getInstance();
  Size frame = view->getFrameSize();
  Image image =
      Image::withUnsetPixels(static_cast<int>(frame.width + 0.5f), static_cast<int>(frame.height + 0.5f));
  if (image.isEmpty()) return image;
  // Black where nothing is drawn, each row filled as the draws first reach it.
  PendingFill black(image, Color4B(0, 0, 0, 255));
  // Image rows run down while frame coordinates run up, so both canvases flip y with this height:
  // at 720, y = 100 lands on row 620.
  float height = static_cast<float>(image.getHeight());
  // The draws and the visit below go through the same counters as a normal frame, so the values
  // are saved here and put back at the end.
  size_t visited = m_visitedNodes, draws = m_drawCalls;

  // Side wallpapers: areas in frame pixels from the bottom left.
  Canvas frameCanvas(image, AffineTransform::make(1, 0, 0, -1, 0, height));
  frameCanvas.setPendingFill(&black);
  pushCanvas(&frameCanvas);
  for (int side = 1; side <= 2; ++side) {
    const SideWallpaper* wallpaper = director->getSideWallpaper(side);
    if (!wallpaper || wallpaper->area.size.width <= 0 || wallpaper->area.size.height <= 0) continue;
    Texture2D* texture = TextureCache::getInstance()->addImage(wallpaper->image);
    const Image* pixels = texture ? texture->getImage() : nullptr;
    if (!pixels) continue;
    QuadDraw quad;
    quad.rect = wallpaper->area;
    quad.texture = pixels;
    quad.source = Rect(0, 0, static_cast<float>(pixels->getWidth()), static_cast<float>(pixels->getHeight()));
    drawQuad(quad, AffineTransform::identity());
  }
  popCanvas();
  m_framePixels += frameCanvas.getCoveredPixels();

  if (Scene* scene = director->getRunningScene()) {
    Rect viewport = view->getViewport();
    // Maps design points to pixels: with height 720, viewport origin (100, 40) and scale 2, the
    // point (10, 20) lands at x = 100 + 20 = 120, y = 720 - 40 - 40 = 640.
    Canvas sceneCanvas(image, AffineTransform::make(view->getScaleX(), 0, 0, -view->getScaleY(),
                                                    viewport.origin.x, height - viewport.origin.y));
    Size design = view->getDesignResolutionSize();
    sceneCanvas.setPendingFill(&black);
    // In design coordinates; keeps nodes that reach past the design area from painting over the
    // wallpapers.
    sceneCanvas.pushScissor(Rect(0, 0, design.width, design.height));
    pushCanvas(&sceneCanvas);
    scene->visit();
    popCanvas();
    m_framePixels += sceneCanvas.getCoveredPixels();
  }
  m_visitedNodes = visited;
  m_drawCalls = draws;
  // The image began with unset pixels, so this must come after the last draw and before the
  // return.
  black.finish();
  return image;
}

}  // namespace zivo
