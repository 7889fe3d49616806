/*
 * Fits a design area into the device frame and converts points between the two. Changing the frame
 * or the design size recomputes the two scale factors, from which the viewport, the visible area
 * and both conversions are derived on demand. Incoming touches are converted with the scale of
 * that moment and passed to the director's touch input.
 */
#include "engine/platform/GLView.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/input/TouchInput.h"

namespace zivo {

GLView* GLView::getInstance() {
  static GLView* view = new GLView();
  return view;
}

void GLView::setFrameSize(float width, float height) {
  m_frameSize = Size(width, height);
  updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  m_designSize = Size(width, height);
  m_policy = policy;
  m_hasDesign = true;
  updateScale();
}

Size GLView::getDesignResolutionSize() const { return m_hasDesign ? m_designSize : m_frameSize; }

void GLView::updateScale() {
  if (!m_hasDesign || m_frameSize.width <= 0 || m_frameSize.height <= 0) {
    // Scale 1 also keeps the point conversions from dividing by zero while the frame has no area.
    m_scaleX = m_scaleY = 1;
    return;
  }
  m_scaleX = m_frameSize.width / m_designSize.width;
  m_scaleY = m_frameSize.height / m_designSize.height;
  // With a 1080x1920 frame and a 640x960 design the axis scales are 1.6875 and 2. NO_BORDER takes
  // 2 and cuts off the sides; SHOW_ALL takes 1.6875 and leaves bars above and below.
  if (m_policy == E_RESOLUTION_NO_BORDER) {
    m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
  } else if (m_policy == E_RESOLUTION_SHOW_ALL) {
    m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
  }
}

Rect GLView::getViewport() const {
  Size design = getDesignResolutionSize();
  float width = design.width * m_scaleX;
  float height = design.height * m_scaleY;
  // Centres the scaled design area. In the NO_BORDER example its width is 1280, so the origin is
  // at x = -100, outside the frame.
  return Rect((m_frameSize.width - width) / 2, (m_frameSize.height - height) / 2, width, height);
}

Size GLView::getVisibleSize() const {
  if (m_hasDesign && m_policy == E_RESOLUTION_NO_BORDER) {
    return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
  }
  return getDesignResolutionSize();
}

Vec2 GLView::getVisibleOrigin() const {
  if (m_hasDesign && m_policy == E_RESOLUTION_NO_BORDER) {
    Size visible = getVisibleSize();
    // In the same example 540 of 640 design points are visible across, so the visible area starts
    // at x = 50.
    return Vec2((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
  }
  return Vec2();
}

Vec2 GLView::framePointToDesign(float x, float y) const {
  Rect viewport = getViewport();
  // Flips the y axis before the viewport offset is removed, as that offset is measured from the
  // bottom. The frame's bottom-left pixel corner (0, 1920) becomes (50, 0) in the example.
  float fromBottom = m_frameSize.height - y;
  return Vec2((x - viewport.origin.x) / m_scaleX, (fromBottom - viewport.origin.y) / m_scaleY);
}

Vec2 GLView::designPointToFrame(const Vec2& point) const {
  Rect viewport = getViewport();
  float fromBottom = point.y * m_scaleY + viewport.origin.y;
  return Vec2(point.x * m_scaleX + viewport.origin.x, m_frameSize.height - fromBottom);
}

void GLView::handleTouchBegan(int id, float x, float y) {
  Director::getInstance()->getTouchInput()->began(id, framePointToDesign(x, y));
}

void GLView::handleTouchMoved(int id, float x, float y) {
  Director::getInstance()->getTouchInput()->moved(id, framePointToDesign(x, y));
}

void GLView::handleTouchEnded(int id, float x, float y) {
  Director::getInstance()->getTouchInput()->ended(id, framePointToDesign(x, y));
}

void GLView::handleTouchCancelled(int id, float x, float y) {
  Director::getInstance()->getTouchInput()->cancelled(id, framePointToDesign(x, y));
}

// Assigns defaults in place, so pointers from `getInstance` stay valid.
void GLView::reset() { *this = GLView(); }

}  // namespace zivo
