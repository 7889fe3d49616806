#pragma once

#include "engine/scene/Layer.h"

namespace zivo {

// A view of a given size onto a larger content node (the container), moved by dragging, by code, or by the
// glide after a drag. The content offset is the container's position in the view: (0, 0) shows the content's
// lower left corner at the view's lower left corner; offsets run from minContainerOffset()
// (view size − content size) to maxContainerOffset() (0, 0), and when the content is smaller than the view
// the minimum wins, so short content sits at the top and left. Without bouncing every offset is clamped to
// that range; with bouncing a drag may pull past it and the content slides back when released.
//
// Every change of the offset goes through the virtual setContentOffset(offset, false), also each step of an
// animated scroll or a glide, so a subclass sees every position. Touches: a targeted delegate at the touch
// priority that does not swallow, so controls inside the content still get the touch; a touch drags only
// after it has moved kMoveThreshold points. Children added to the scroll view go into the container.
class ScrollView : public Layer {
 public:
  enum Direction { E_DIRECTION_HORIZONTAL, E_DIRECTION_VERTICAL, E_DIRECTION_BOTH };
  static constexpr float kMoveThreshold = 7;
  static constexpr float kAnimationDuration = 0.15f;
  // A glide slows by this factor every frame and ends below one point per frame.
  static constexpr float kDeceleration = 0.95f;

  // A fresh container when `container` is null.
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);
  virtual bool initWithViewSize(const Size& viewSize, Node* container);
  ~ScrollView() override;

  void setViewSize(const Size& size);
  const Size& getViewSize() const { return m_viewSize; }
  Node* getContainer() const { return m_container; }
  void setContainer(Node* container);
  // The container's size (Node::getContentSize of the scroll view itself is its view size).
  void setContentSize(const Size& size) override;
  const Size& getContentSize() const;

  virtual void setContentOffset(const Vec2& offset, bool animated = false);
  Vec2 getContentOffset() const;
  void setContentOffsetInDuration(const Vec2& offset, float duration);
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;

  void setDirection(Direction direction) { m_direction = direction; }
  Direction getDirection() const { return m_direction; }
  void setBounceable(bool bounceable) { m_bounceable = bounceable; }
  bool isBounceable() const { return m_bounceable; }
  void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
  bool isClippingToBounds() const { return m_clippingToBounds; }
  // A finger is down on the view (it may not have moved yet).
  bool isDragging() const { return m_dragging; }
  // The finger on the view has moved far enough to drag.
  bool isTouchMoved() const { return m_touchMoved; }
  // The view's rectangle in world space.
  Rect getViewRect() const;

  void addChild(Node* child) override;
  void addChild(Node* child, int zOrder) override;
  void addChild(Node* child, int zOrder, int tag) override;

  void onExit() override;
  // While drawing with clipping to bounds, nothing of the content shows outside the view.
  void visit(const AffineTransform::Prepared& parentToWorld) override;
  using Node::visit;
  void registerWithTouchDispatcher() override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

 protected:
  ScrollView() = default;

 private:
  Vec2 clamp(const Vec2& offset) const;
  void stepGlide(float dt);
  void stepAnimatedScroll(float dt);
  void relocateContainer(bool animated);
  void endTouch(bool glide);

  Node* m_container = nullptr;
  Size m_viewSize;
  Direction m_direction = E_DIRECTION_BOTH;
  bool m_bounceable = true;
  bool m_clippingToBounds = true;
  bool m_dragging = false;
  bool m_touchMoved = false;
  Touch* m_touch = nullptr;
  Vec2 m_touchStart;
  Vec2 m_touchPoint;
  Vec2 m_scrollDistance;
  Vec2 m_animationFrom;
  Vec2 m_animationTo;
  float m_animationDuration = 0;
  float m_animationElapsed = 0;
};

}  // namespace zivo
