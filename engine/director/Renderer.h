#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/AffineTransform.h"

namespace zivo {

class Canvas;
class Image;
class Node;
struct QuadDraw;

// Draws the scene graph. A frame's visit only counts what it would draw; pixels are drawn only while a
// canvas is bound: for a picture of the screen (renderFrame) or between a render texture's begin and end.
// So frames stepped by tests and by the host stay cheap.
class Renderer {
 public:
  void beginFrame() {
    m_visitedNodes = 0;
    m_drawCalls = 0;
  }
  void countVisit() { ++m_visitedNodes; }
  void countDraw() { ++m_drawCalls; }
  size_t getVisitedNodes() const { return m_visitedNodes; }
  size_t getDrawCalls() const { return m_drawCalls; }
  // The director's clock (Director::getTotalTime), kept here: the time at which draws mark their textures used.
  double getTime() const { return m_time; }
  void setTime(double seconds) { m_time = seconds; }

  bool isDrawing() const { return m_canvas != nullptr; }
  // The innermost bound canvas, or null.
  Canvas* getCanvas() const { return m_canvas; }
  void pushCanvas(Canvas* canvas);
  void popCanvas();
  // Counts the draw and, while drawing, fills the quad into the bound canvas.
  void drawQuad(const QuadDraw& quad, const AffineTransform& nodeToWorld);

  // The graphics context was lost: the cached textures lose their device copies (TextureCache).
  void loseContext();
  // After a new graphics context: no canvas stays bound (a draw that the loss cut short is over) and the
  // counters start again, as for a first frame.
  void resetState();

  // The screen as the device would show it now: frame-size pixels (opaque), black where nothing is drawn,
  // the side wallpapers in their areas and the running scene placed by the design resolution. The frame's
  // counters are left as the last frame set them.
  Image renderFrame();
  // The pixels the draws of the last renderFrame covered (see Canvas::getCoveredPixels).
  size_t getFramePixels() const { return m_framePixels; }

 private:
  size_t m_visitedNodes = 0;
  size_t m_drawCalls = 0;
  double m_time = 0;
  size_t m_framePixels = 0;
  // The last of m_canvases, or null: one load for every draw.
  Canvas* m_canvas = nullptr;
  std::vector<Canvas*> m_canvases;
};

}  // namespace zivo
