#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/Scheduler.h"

namespace zivo {

class Action;
class NodeCamera;
class Touch;

// A node of the scene graph.
//
// Children are retained and kept in z-order, then in order of arrival (adding or reordering a child makes
// it the latest arrival of its z-order). A node is on stage ("running") between onEnter and onExit; both
// run down the whole subtree when a subtree is added to or removed from a running parent. While off stage
// its actions and timers are paused; cleanup (on removal with clean-up, or at the end of the run) stops
// them for good. A node's own handlers may remove the node: the scheduler, the action manager and the
// touch dispatcher keep it alive until the handler returns.
//
// Geometry: position is in the parent's space and places the anchor point (a fraction of the content
// size), unless the node ignores its anchor for positioning (layers and scenes do), in which case it places
// the lower left corner. Rotation is in degrees, clockwise. Opacity and colour reach the children only when
// cascading is enabled.
class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  static Node* create();
  ~Node() override;
  // Every node starts a cache line, so that what a visit reads first is one line.
  static void* operator new(size_t size) { return ::operator new(size, std::align_val_t{64}); }
  static void operator delete(void* node) { ::operator delete(node, std::align_val_t{64}); }
  virtual bool init();

  // Tree. A child that already has a parent is refused with a log line.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // This node or the first of its descendants (depth first, in drawing order) with that name, or null.
  Node* findDescendantByName(const std::string& name);
  const std::vector<Node*>& getChildren() const;
  size_t getChildrenCount() const { return m_children.size(); }
  Node* getParent() const { return m_parent; }
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int zOrder);

  virtual void setZOrder(int zOrder);
  int getZOrder() const { return m_zOrder; }
  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }
  void setName(const std::string& name);
  const std::string& getName() const;
  void setUserData(void* data);
  void* getUserData() const;
  // Retained.
  void setUserObject(Ref* object);
  Ref* getUserObject() const;

  // Geometry.
  virtual void setPosition(const Vec2& position) {
    m_position = position;
    m_flags.transformDirty |= kTranslationDirty;
  }
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return m_position; }
  void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
  void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
  float getPositionX() const { return m_position.x; }
  float getPositionY() const { return m_position.y; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return m_anchorPoint; }
  Vec2 getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
  }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return m_contentSize; }
  virtual void setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    m_flags.transformDirty = kWholeTransformDirty;
  }
  virtual void setScaleX(float scale) {
    m_scaleX = scale;
    m_flags.transformDirty = kWholeTransformDirty;
  }
  virtual void setScaleY(float scale) {
    m_scaleY = scale;
    m_flags.transformDirty = kWholeTransformDirty;
  }
  float getScale() const { return m_scaleX; }
  float getScaleX() const { return m_scaleX; }
  float getScaleY() const { return m_scaleY; }
  virtual void setRotation(float degrees) {
    m_rotation = degrees;
    m_flags.transformDirty = kWholeTransformDirty;
  }
  float getRotation() const { return m_rotation; }
  virtual void setVisible(bool visible) { m_flags.visible = visible; }
  bool isVisible() const { return m_flags.visible; }
  void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

  AffineTransform nodeToParentTransform() const {
    if (m_flags.transformDirty) updateTransform();
    return m_transform;
  }
  AffineTransform parentToNodeTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  // The content rectangle in the parent's space.
  Rect getBoundingBox() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

  // Colour and opacity.
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return m_realOpacity; }
  uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return m_realColor; }
  const Color3B& getDisplayedColor() const { return m_displayedColor; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return m_cascadeColor; }

  // Life cycle.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  // Stops every action and timer of the subtree.
  virtual void cleanup();
  bool isRunning() const { return m_running; }

  // Drawing: a visit sorts the children, draws the negative z-orders, the node, then the rest.
  void visit();
  virtual void visit(const AffineTransform::Prepared& parentToWorld);
  virtual void draw(const AffineTransform& nodeToWorld);
  // The node's camera, made on first use; a turned camera draws the subtree in 3-D (see NodeCamera).
  NodeCamera* getCamera();
  bool hasCamera() const { return m_flags.hasCamera; }

  // Actions.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  unsigned getNumberOfRunningActions() const;

  // Timers; see Scheduler for the timing rules. A node that is not on stage schedules paused timers.
  template <class T>
  void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever,
                float delay = 0) {
    scheduleSelector(static_cast<ScheduleSelector>(selector), interval, repeat, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*selector)(float), float delay) {
    scheduleSelector(static_cast<ScheduleSelector>(selector), 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*selector)(float)) {
    unscheduleSelector(static_cast<ScheduleSelector>(selector));
  }
  template <class T>
  bool isScheduled(void (T::*selector)(float)) const {
    return isSelectorScheduled(static_cast<ScheduleSelector>(selector));
  }
  void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
  void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame, before the timers; lower priorities first.
  void scheduleUpdate() { scheduleUpdateWithPriority(0); }
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);
  void unscheduleAllSelectors();
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

 protected:
  Node();
  void markTransformDirty() { m_flags.transformDirty = kWholeTransformDirty; }
  // Children sorted for drawing and hit-testing.
  void sortAllChildren() {
    if (m_flags.reorderDirty) sortChildrenNow();
  }
  void visitChildren(const AffineTransform::Prepared& nodeToWorld);

  void scheduleSelector(ScheduleSelector selector, float interval, unsigned repeat, float delay);
  void unscheduleSelector(ScheduleSelector selector);
  bool isSelectorScheduled(ScheduleSelector selector) const;

 private:
  static constexpr size_t kPrefetchDistance = 3;
  // Siblings lie apart in memory: fetching the ones a few places ahead while this one is visited hides most
  // of the wait for them. The next sibling's first line has arrived by now: its flags tell whether the
  // visit will read the transform's inputs too.
  void visitChild(size_t i, const AffineTransform::Prepared& nodeToWorld) {
    const size_t count = m_children.size();
    if (i + kPrefetchDistance < count) m_children[i + kPrefetchDistance]->prefetch();
    if (i + 1 < count) m_children[i + 1]->prefetchTransformInputs();
    m_children[i]->visit(nodeToWorld);
  }
  // The lines every visit reads: the node's first line and the start of a subclass's own fields.
  void prefetch() const {
    __builtin_prefetch(this);
    __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(Node));
  }
  // The line of the transform's inputs when the node moved (else the first line again, fetched already).
  void prefetchTransformInputs() const {
    __builtin_prefetch(m_flags.transformDirty ? static_cast<const void*>(&m_position) : this);
  }
  // Out of line, so that a leaf's visit stays short: the sort and the children of negative z-order (answers
  // the index of the first child left), then the children from i on; that loop takes the children's visits
  // in line (flatten), where the compiler would otherwise call them.
  __attribute__((noinline)) size_t visitChildrenBelowZero(const AffineTransform::Prepared& nodeToWorld);
  __attribute__((noinline, flatten)) void visitChildrenFrom(size_t i,
                                                            const AffineTransform::Prepared& nodeToWorld);
  // Visible, without a camera and with its transform up to date: the common case of a visit, one test of
  // the flags' word.
  bool isPlainVisit() const {
    static_assert(sizeof(Flags) == sizeof(uint32_t));
    uint32_t word;
    std::memcpy(&word, &m_flags, sizeof word);
    return (word & kPlainVisitMask) == kPlainVisit;
  }
  // The flags' word tests visible set, transformDirty and hasCamera clear; reorderDirty, the third byte, is
  // not tested.
  static constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
  static constexpr uint32_t kPlainVisit = kLittleEndian ? 0x00000001u : 0x01000000u;
  static constexpr uint32_t kPlainVisitMask = kLittleEndian ? 0xff00ffffu : 0xffff00ffu;
  void sortChildrenNow();
  void updateTransform() const;
  // Only when the rotation changed.
  __attribute__((noinline)) void updateSinCos() const;
  void insertChild(Node* child, int zOrder);
  void detachChild(Node* child, bool cleanup);
  std::vector<Node*> retainedChildren() const;
  static void releaseAll(const std::vector<Node*>& nodes);

  // What few nodes have: made on first use, so that the node stays small and a subclass's own fields come
  // near the ones every visit reads.
  struct RareFields;
  RareFields& rareFields();

  static constexpr uint8_t kTranslationDirty = 1;
  static constexpr uint8_t kWholeTransformDirty = 3;
  // What every visit reads comes first, in the object's first 64 bytes: the flags and the z-order share the
  // reference count's word, then the transform and the children's first and last pointers (the order of
  // arrival fills the gap between them).
  struct Flags {
    bool visible = true;
    // kTranslationDirty when only the translation's inputs changed, kWholeTransformDirty when the rotation
    // or a scale did.
    uint8_t transformDirty = kWholeTransformDirty;
    bool reorderDirty = false;
    bool hasCamera = false;
  };
  mutable Flags m_flags;
  int m_zOrder = 0;
  mutable AffineTransform m_transform;
  unsigned m_orderOfArrival = 0;
  mutable std::vector<Node*> m_children;
  // The transform's inputs, read when the node moved: the next 64 bytes.
  Vec2 m_position;
  Vec2 m_anchorPoint;
  Size m_contentSize;
  float m_scaleX = 1;
  float m_scaleY = 1;
  float m_rotation = 0;
  // The cosine and sine of m_sinCosRotation, kept while the rotation stays.
  mutable float m_sinCosRotation = 0;
  mutable float m_cos = 1;
  mutable float m_sin = 0;
  int m_tag = kInvalidTag;
  bool m_ignoreAnchorPointForPosition = false;
  bool m_cascadeOpacity = false;
  bool m_cascadeColor = false;
  bool m_running = false;

  Node* m_parent = nullptr;
  std::unique_ptr<RareFields> m_rare;
  uint8_t m_realOpacity = 255;
  uint8_t m_displayedOpacity = 255;
  Color3B m_realColor;
  Color3B m_displayedColor;
};

}  // namespace zivo
