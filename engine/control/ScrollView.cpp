/*
 * Moves a container node behind a fixed view rectangle: following a drag, gliding on after it, or
 * animating to a given offset. The content offset is the container's position, and all three
 * motions write it through setContentOffset. Two scheduled callbacks, keyed by kGlide and
 * kAnimatedScroll, drive the motion without a finger; an accepted touch stops both, and starting
 * an animation stops the glide. Children and content size are passed on to the container, while
 * the view keeps its own size through qualified Node calls.
 */
#include "engine/control/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Canvas.h"

namespace zivo {

namespace {
constexpr const char* kGlide = "ScrollView.glide";
constexpr const char* kAnimatedScroll = "ScrollView.animatedScroll";
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  auto* view = new ScrollView();
  return finishCreate(view, view->initWithViewSize(viewSize, container));
}

ScrollView::~ScrollView() { releaseAndClear(m_container); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Layer::init()) return false;
  setContainer(container ? container : Layer::create());
  setViewSize(viewSize);
  setTouchMode(E_TOUCHES_ONE_BY_ONE);
  setTouchEnabled(true);
  return true;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == m_container) return;
  if (m_container) Node::removeChild(m_container, true);
  assignRetained(m_container, container);
  m_container->ignoreAnchorPointForPosition(true);
  m_container->setAnchorPoint(Vec2());
  m_container->setPosition(Vec2());
  // The qualified call attaches the container to the view itself; the addChild overrides of this
  // class would hand the container to itself.
  Node::addChild(m_container, 0, kInvalidTag);
}

void ScrollView::setViewSize(const Size& size) {
  m_viewSize = size;
  Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
  // A size set before there is a container is dropped.
  if (m_container) m_container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return m_container->getContentSize(); }

Vec2 ScrollView::getContentOffset() const { return m_container->getPosition(); }

Vec2 ScrollView::maxContainerOffset() const { return Vec2(); }

// A view 100 wide over content 300 wide at scale 1 gives -200, where the content's far edge meets
// the view's. Content smaller than the view gives a positive value, above the maximum of 0.
Vec2 ScrollView::minContainerOffset() const {
  const Size& content = m_container->getContentSize();
  return Vec2(m_viewSize.width - content.width * m_container->getScaleX(),
              m_viewSize.height - content.height * m_container->getScaleY());
}

Vec2 ScrollView::clamp(const Vec2& offset) const {
  Vec2 low = minContainerOffset();
  Vec2 high = maxContainerOffset();
  // The lower bound is applied last, so it wins when the content is smaller than the view: content
  // 50 high in a view of 100 is held at 50, against the far edge.
  return Vec2(std::max(std::min(offset.x, high.x), low.x), std::max(std::min(offset.y, high.y), low.y));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kAnimationDuration);
    return;
  }
  m_container->setPosition(m_bounceable ? offset : clamp(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
  unschedule(kGlide);
  // A zero or negative duration jumps straight to the target, so stepAnimatedScroll can divide by
  // the duration.
  if (duration <= 0) {
    unschedule(kAnimatedScroll);
    setContentOffset(offset, false);
    return;
  }
  m_animationFrom = getContentOffset();
  m_animationTo = offset;
  m_animationDuration = duration;
  m_animationElapsed = 0;
  schedule([this](float dt) { stepAnimatedScroll(dt); }, kAnimatedScroll);
}

void ScrollView::stepAnimatedScroll(float dt) {
  m_animationElapsed += dt;
  float t = std::min(1.0f, m_animationElapsed / m_animationDuration);
  if (t >= 1) unschedule(kAnimatedScroll);
  // The last step takes the target itself, so rounding in the interpolation can't leave the offset
  // slightly beside it.
  setContentOffset(t >= 1 ? m_animationTo : m_animationFrom + (m_animationTo - m_animationFrom) * t, false);
}

void ScrollView::relocateContainer(bool animated) {
  Vec2 current = getContentOffset();
  Vec2 target = clamp(current);
  if (target != current) setContentOffset(target, animated);
}

void ScrollView::stepGlide(float) {
  if (m_dragging) {
    unschedule(kGlide);
    return;
  }
  // Each step moves by the current distance and then shrinks it by kDeceleration, so the glide
  // counts in steps, not in elapsed time.
  Vec2 next = getContentOffset() + m_scrollDistance;
  setContentOffset(next, false);
  m_scrollDistance = m_scrollDistance * kDeceleration;
  Vec2 low = minContainerOffset();
  Vec2 high = maxContainerOffset();
  Vec2 now = getContentOffset();
  // A bounceable view may overshoot by a quarter of its size: one 400 wide turns back once x
  // exceeds 100.
  bool pastEdge = now.x < low.x - m_viewSize.width / 4 || now.x > high.x + m_viewSize.width / 4 ||
                  now.y < low.y - m_viewSize.height / 4 || now.y > high.y + m_viewSize.height / 4;
  bool slow = std::fabs(m_scrollDistance.x) <= 1 && std::fabs(m_scrollDistance.y) <= 1;
  // Without bounce, now differs from next when setContentOffset has clamped the step, which means
  // the limit is reached.
  if (slow || pastEdge || (!m_bounceable && now != next)) {
    unschedule(kGlide);
    relocateContainer(true);
  }
}

Rect ScrollView::getViewRect() const {
  return nodeToWorldTransform().apply(Rect(0, 0, m_viewSize.width, m_viewSize.height));
}

void ScrollView::addChild(Node* child) { m_container->addChild(child); }
void ScrollView::addChild(Node* child, int zOrder) { m_container->addChild(child, zOrder); }
void ScrollView::addChild(Node* child, int zOrder, int tag) { m_container->addChild(child, zOrder, tag); }

void ScrollView::visit(const AffineTransform::Prepared& parentToWorld) {
  Canvas* canvas = Director::getInstance()->getRenderer()->getCanvas();
  if (!canvas || !m_clippingToBounds || !isVisible()) {
    Layer::visit(parentToWorld);
    return;
  }
  AffineTransform nodeToWorld = nodeToParentTransform().then(parentToWorld);
  canvas->pushScissor(nodeToWorld.apply(Rect(0, 0, m_viewSize.width, m_viewSize.height)));
  Layer::visit(parentToWorld);
  canvas->popScissor();
}

void ScrollView::onExit() {
  Layer::onExit();
  // Forgets a touch in progress; a leftover m_touch would make touchBegan refuse later touches.
  m_touch = nullptr;
  m_dragging = false;
  m_touchMoved = false;
}

void ScrollView::registerWithTouchDispatcher() {
  Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool ScrollView::touchBegan(Touch* touch) {
  if (m_touch || !isVisible()) return false;
  for (const Node* p = getParent(); p; p = p->getParent()) {
    if (!p->isVisible()) return false;
  }
  Vec2 point = convertTouchToNodeSpace(touch);
  if (!Rect(0, 0, m_viewSize.width, m_viewSize.height).containsPoint(point)) return false;
  unschedule(kGlide);
  unschedule(kAnimatedScroll);
  m_touch = touch;
  m_touchStart = m_touchPoint = point;
  m_scrollDistance = Vec2();
  m_dragging = true;
  m_touchMoved = false;
  return true;
}

void ScrollView::touchMoved(Touch* touch) {
  if (touch != m_touch || !m_dragging) return;
  Vec2 point = convertTouchToNodeSpace(touch);
  if (!m_touchMoved) {
    // The move that crosses the threshold just resets the reference point, so the content starts
    // from rest and doesn't jump by the distance already travelled.
    if (point.distance(m_touchStart) < kMoveThreshold) return;
    m_touchMoved = true;
    m_touchPoint = point;
    return;
  }
  Vec2 move = point - m_touchPoint;
  m_touchPoint = point;
  if (m_direction == E_DIRECTION_VERTICAL) move.x = 0;
  if (m_direction == E_DIRECTION_HORIZONTAL) move.y = 0;
  m_scrollDistance = move;
  setContentOffset(getContentOffset() + move, false);
}

void ScrollView::endTouch(bool glide) {
  m_touch = nullptr;
  m_dragging = false;
  bool moved = m_touchMoved;
  m_touchMoved = false;
  if (glide && moved) {
    schedule([this](float dt) { stepGlide(dt); }, kGlide);
  } else {
    // A tap or a cancelled touch needs this too, because touchBegan may have stopped a glide or a
    // return outside the limits.
    relocateContainer(true);
  }
}

void ScrollView::touchEnded(Touch* touch) {
  if (touch == m_touch) endTouch(true);
}

void ScrollView::touchCancelled(Touch* touch) {
  if (touch == m_touch) endTouch(false);
}

}  // namespace zivo
