#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace zivo {

// How the design resolution is fitted into the frame (the device surface).
enum ResolutionPolicy {
  E_RESOLUTION_EXACT_FIT = 0,  // both axes stretched to the frame
  E_RESOLUTION_NO_BORDER = 1,  // uniform scale until the frame is covered; the design area is cropped
  E_RESOLUTION_SHOW_ALL = 2,   // uniform scale until the design area fits; the frame has borders
};

// The surface the game draws on: its frame size in pixels and the design resolution fitted into it.
// Frame coordinates have their origin at the top left, y downwards; game coordinates are design points
// with the origin at the bottom left.
class GLView {
 public:
  // The one surface of the process.
  static GLView* getInstance();

  void setFrameSize(float width, float height);
  Size getFrameSize() const { return m_frameSize; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The frame size until a design resolution is set.
  Size getDesignResolutionSize() const;
  ResolutionPolicy getResolutionPolicy() const { return m_policy; }

  float getScaleX() const { return m_scaleX; }
  float getScaleY() const { return m_scaleY; }
  // Where the design area lies in the frame, in pixels from the bottom left.
  Rect getViewport() const;
  // The part of the design area that lies in the frame.
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  // A frame pixel (top-left origin) as a design point (bottom-left origin).
  Vec2 framePointToDesign(float x, float y) const;
  Vec2 designPointToFrame(const Vec2& point) const;

  // Touches from the platform in frame pixels, forwarded to the director's touch input.
  void handleTouchBegan(int id, float x, float y);
  void handleTouchMoved(int id, float x, float y);
  void handleTouchEnded(int id, float x, float y);
  void handleTouchCancelled(int id, float x, float y);

  void reset();

 private:
  GLView() = default;
  void updateScale();

  Size m_frameSize{640, 960};
  Size m_designSize;
  ResolutionPolicy m_policy = E_RESOLUTION_NO_BORDER;
  bool m_hasDesign = false;
  float m_scaleX = 1;
  float m_scaleY = 1;
};

}  // namespace zivo
