/*
 * Maintains a reference-counted scene tree and passes life cycle, colour, opacity and drawing down
 * it. A node owns one reference to each child; adding to a running node enters the child at once,
 * and removing a running child exits it. Child order and the node's transform are updated lazily:
 * changes set flags, and the sort or matrix is computed when next needed. Callbacks may alter the
 * tree, so life cycle walks run over a retained copy of the children, while drawing walks by
 * index. Timers and actions live in the Director's scheduler and action manager, keyed by the
 * node.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/SinCos.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/input/Touch.h"
#include "engine/render/CameraDraw.h"
#include "engine/scene/NodeCamera.h"

namespace zivo {

namespace {
// Gives siblings of equal z order a fixed drawing order; shared by all nodes, so a node's children
// need not have consecutive numbers.
unsigned g_orderOfArrival = 0;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// 255 is neutral and the quotient rounds down: 128 * 128 / 255 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

using Floats4 = float __attribute__((vector_size(16)));
using Floats2 = float __attribute__((vector_size(8)));
}  // namespace

struct Node::RareFields {
  std::string name;
  void* userData = nullptr;
  Ref* userObject = nullptr;
  std::unique_ptr<NodeCamera> camera;

  ~RareFields() { releaseAndClear(userObject); }
};

Node::RareFields& Node::rareFields() {
  if (!m_rare) m_rare = std::make_unique<RareFields>();
  return *m_rare;
}

Node* Node::create() {
  auto* node = new Node();
  return finishCreate(node, node->init());
}

Node::Node() = default;

Node::~Node() {
  scheduler()->unscheduleAllForTarget(this);
  actionManager()->removeAllActionsFromTarget(this);
  // A child may outlive this node through other references, so its parent pointer is cleared
  // before this node's reference is released.
  for (Node* child : m_children) {
    child->m_parent = nullptr;
    child->release();
  }
  m_children.clear();
  m_rare.reset();
}

bool Node::init() { return true; }

// ---- tree

void Node::addChild(Node* child) {
  addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) {
    log("Node: refused to add a null child");
    return;
  }
  if (child->m_parent) {
    log("Node: refused to add a child that already has a parent");
    return;
  }
  // Starts at this node, so adding a node to itself is refused as well as adding an ancestor; a
  // cycle would make the upward walks endless.
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
    if (ancestor == child) {
      log("Node: refused to add a node below itself");
      return;
    }
  }
  // The tree's own reference, given back by detachChild or the destructor.
  child->retain();
  insertChild(child, zOrder);
  child->m_tag = tag;
  child->m_parent = this;
  // Colour and opacity are settled before onEnter runs; 255 and white stand for a parent that does
  // not cascade.
  child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
  child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::white());
  if (m_running) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int zOrder) {
  m_children.push_back(child);
  child->m_zOrder = zOrder;
  child->m_orderOfArrival = ++g_orderOfArrival;
  m_flags.reorderDirty = true;
}

Node* Node::getChildByTag(int tag) const {
  // kInvalidTag matches no child, even one that carries it. With duplicate tags the first in
  // drawing order is found.
  if (tag == kInvalidTag) return nullptr;
  for (Node* child : getChildren()) {
    if (child->m_tag == tag) return child;
  }
  return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) {
  if (getName() == name) return this;
  for (Node* child : getChildren()) {
    if (Node* found = child->findDescendantByName(name)) return found;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : getChildren()) {
    if (child->getName() == name) return child;
  }
  return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
  // Sorting counts as part of reading here. The result refers to the live list, so a caller that
  // may add or remove children needs a copy, as retainedChildren makes.
  const_cast<Node*>(this)->sortAllChildren();
  return m_children;
}

void Node::sortChildrenNow() {
  std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
    // Arrival numbers break ties, so the unstable std::sort still gives one order: z orders 1, 0,
    // 0 with arrivals 5, 6, 7 become arrivals 6, 7, 5.
    return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_orderOfArrival < b->m_orderOfArrival;
  });
  m_flags.reorderDirty = false;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->m_parent != this) return;
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it != m_children.end()) detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  // Keeps the child alive through the callbacks below, which may themselves remove it. That is why
  // parent and position are looked up again afterwards and the tree's reference is released only
  // if still held.
  child->retain();
  if (child->m_running) child->onExit();
  if (cleanup) child->cleanup();
  if (child->m_parent == this) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
      m_children.erase(it);
      child->m_parent = nullptr;
      child->release();
    }
  }
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->m_parent == this) removeChild(child, cleanup);
  }
  releaseAll(children);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->m_parent != this) return;
  child->m_zOrder = zOrder;
  // A new arrival number moves the child after its siblings of the same z order, even when zOrder
  // is unchanged.
  child->m_orderOfArrival = ++g_orderOfArrival;
  m_flags.reorderDirty = true;
}

void Node::setZOrder(int zOrder) {
  if (m_parent) {
    m_parent->reorderChild(this, zOrder);
  } else {
    m_zOrder = zOrder;
  }
}

void Node::setName(const std::string& name) {
  // An empty name creates no RareFields but does clear a name already set.
  if (m_rare || !name.empty()) rareFields().name = name;
}

const std::string& Node::getName() const {
  static const std::string none;
  return m_rare ? m_rare->name : none;
}

void Node::setUserData(void* data) {
  if (m_rare || data) rareFields().userData = data;
}

void* Node::getUserData() const { return m_rare ? m_rare->userData : nullptr; }

void Node::setUserObject(Ref* object) {
  // Unlike the user data pointer, the object is retained, and the RareFields destructor releases
  // it.
  if (m_rare || object) assignRetained(rareFields().userObject, object);
}

Ref* Node::getUserObject() const { return m_rare ? m_rare->userObject : nullptr; }

std::vector<Node*> Node::retainedChildren() const {
  // The extra references keep these nodes valid while callbacks change the tree; pair each call
  // with releaseAll.
  std::vector<Node*> children = getChildren();
  for (Node* child : children) child->retain();
  return children;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) node->release();
}

// ---- geometry

void Node::setAnchorPoint(const Vec2& anchor) {
  m_anchorPoint = anchor;
  m_flags.transformDirty |= kTranslationDirty;
}

void Node::setContentSize(const Size& size) {
  m_contentSize = size;
  // Size moves the anchor in points but not rotation or scale, so only the translation is due.
  m_flags.transformDirty |= kTranslationDirty;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
  m_ignoreAnchorPointForPosition = ignore;
  m_flags.transformDirty |= kTranslationDirty;
}

void Node::updateTransform() const {
  // Lane by lane the arithmetic of the scalar form: a = cos sx, b = -sin sx, c = sin sy, d = cos sy, then the
  // translation that puts the anchor on the position. A move keeps a, b, c and d, which depend only on the
  // rotation and the scales.
  Floats4 abcd = {m_transform.a, m_transform.b, m_transform.c, m_transform.d};
  // Any flag beyond the translation one rebuilds the matrix part; sine and cosine are recomputed
  // only when the rotation itself differs from the cached one.
  if (m_flags.transformDirty != kTranslationDirty) {
    if (m_rotation != m_sinCosRotation) updateSinCos();
    abcd = Floats4{m_cos, -m_sin, m_sin, m_cos} * Floats4{m_scaleX, m_scaleX, m_scaleY, m_scaleY};
  }
  // With position 200, width 100, anchor 0.5 and scale 2, the x translation is 200 - 2 * 50 = 100,
  // so the node spans 100 to 300 around its anchor. Ignoring the anchor adds 50 to the origin,
  // which puts the corner of an unscaled, unrotated node on the position.
  const float anchorX = m_anchorPoint.x * m_contentSize.width,
              anchorY = m_anchorPoint.y * m_contentSize.height;
  Floats2 origin = {m_position.x, m_position.y};
  if (m_ignoreAnchorPointForPosition) origin += Floats2{anchorX, anchorY};
  const Floats2 translation =
      origin - (Floats2{abcd[0], abcd[1]} * anchorX + Floats2{abcd[2], abcd[3]} * anchorY);
  m_transform = AffineTransform::make(abcd[0], abcd[1], abcd[2], abcd[3], translation[0], translation[1]);
  m_flags.transformDirty = 0;
}

void Node::updateSinCos() const {
  const SinCos sinCos = SinCos::ofDegrees(m_rotation);
  m_cos = sinCos.cos;
  m_sin = sinCos.sin;
  m_sinCosRotation = m_rotation;
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform transform = nodeToParentTransform();
  for (const Node* p = m_parent; p; p = p->m_parent) transform = transform.then(p->nodeToParentTransform());
  return transform;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return convertToNodeSpaceAR(touch->getLocation());
}

// ---- colour and opacity

void Node::setOpacity(uint8_t opacity) {
  m_realOpacity = opacity;
  // The node's own value is kept apart from the displayed one, so later parent changes start from
  // it without accumulated rounding.
  updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  m_displayedOpacity = multiply(m_realOpacity, parentOpacity);
  if (!m_cascadeOpacity) return;
  for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  m_cascadeOpacity = enabled;
  // Turning the cascade off resets the children to a neutral parent, so they show their own
  // opacity.
  for (Node* child : m_children) child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
  m_realColor = color;
  updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  m_displayedColor = Color3B(multiply(m_realColor.r, parentColor.r), multiply(m_realColor.g, parentColor.g),
                             multiply(m_realColor.b, parentColor.b));
  if (!m_cascadeColor) return;
  for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
  m_cascadeColor = enabled;
  for (Node* child : m_children) child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::white());
}

// ---- life cycle

void Node::onEnter() {
  // Set before the children are walked, so a child added by a callback is entered by addChild; the
  // running test in the loop keeps one taken out and added again from entering twice.
  m_running = true;
  resumeSchedulerAndActions();
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->m_parent == this && !child->m_running) child->onEnter();
  }
  releaseAll(children);
}

void Node::onEnterTransitionDidFinish() {
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->m_parent == this && child->m_running) child->onEnterTransitionDidFinish();
  }
  releaseAll(children);
}

void Node::onExit() {
  // Cleared first, so children added during the exit are not entered.
  m_running = false;
  pauseSchedulerAndActions();
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->m_parent == this && child->m_running) child->onExit();
  }
  releaseAll(children);
}

void Node::cleanup() {
  // Removes actions and timers for good, whereas onExit only pauses them for a later onEnter.
  stopAllActions();
  unscheduleAllSelectors();
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->m_parent == this) child->cleanup();
  }
  releaseAll(children);
}

// ---- drawing

void Node::visit() { visit(AffineTransform::identity()); }

void Node::visit(const AffineTransform::Prepared& parentToWorld) {
  Renderer* renderer = Director::getRenderer();
  // A plain visit goes straight to m_transform, so isPlainVisit has to be false while a transform
  // update is due.
  if (!isPlainVisit()) {
    if (!m_flags.visible) return;
    if (m_flags.hasCamera && m_rare->camera->isTurned() && !m_rare->camera->isDrawingFlat() &&
        renderer->isDrawing()) {
      // A turned camera hands the node over to CameraDraw, and the ordinary path ends here. While
      // the camera is drawing flat, or the renderer is not drawing, the visit goes on as usual.
      CameraDraw::draw(*this, parentToWorld.transform(), *m_rare->camera);
      return;
    }
    if (m_flags.transformDirty) updateTransform();
  }
  renderer->countVisit();
  const AffineTransform nodeToWorld = m_transform.then(parentToWorld);
  // A leaf goes straight to its draw; children that the draw adds are visited after it all the same.
  if (m_children.empty()) {
    draw(nodeToWorld);
    if (!m_children.empty()) visitChildrenFrom(0, nodeToWorld);
    return;
  }
  const AffineTransform::Prepared childrenToWorld(nodeToWorld);
  // Children with z order below 0 come under this node's own drawing, the rest over it. The index
  // carries on where the first pass stopped.
  size_t i = visitChildrenBelowZero(childrenToWorld);
  draw(nodeToWorld);
  if (i < m_children.size()) visitChildrenFrom(i, childrenToWorld);
}

size_t Node::visitChildrenBelowZero(const AffineTransform::Prepared& nodeToWorld) {
  sortAllChildren();
  size_t i = 0;
  // Indexing stays valid if a visit grows the vector. For z orders -1, 0 and 2 only the first is
  // visited and 1 is returned.
  for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) visitChild(i, nodeToWorld);
  return i;
}

void Node::visitChildrenFrom(size_t i, const AffineTransform::Prepared& nodeToWorld) {
  for (; i < m_children.size(); ++i) visitChild(i, nodeToWorld);
}

void Node::visitChildren(const AffineTransform::Prepared& nodeToWorld) {
  sortAllChildren();
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->visit(nodeToWorld);
}

void Node::draw(const AffineTransform&) {}

NodeCamera* Node::getCamera() {
  RareFields& rare = rareFields();
  if (!rare.camera) {
    rare.camera = std::make_unique<NodeCamera>();
    // visit reads m_rare->camera when this flag is set, so the camera has to exist first.
    m_flags.hasCamera = true;
  }
  return rare.camera.get();
}

// ---- actions

Action* Node::runAction(Action* action) {
  if (!action) {
    log("Node: refused to run a null action");
    return nullptr;
  }
  // A node off stage adds the action paused, and onEnter resumes it; the timers below follow the
  // same rule.
  actionManager()->addAction(action, this, !m_running);
  return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

unsigned Node::getNumberOfRunningActions() const {
  return actionManager()->numberOfRunningActionsInTarget(this);
}

// ---- timers

void Node::scheduleSelector(ScheduleSelector selector, float interval, unsigned repeat, float delay) {
  scheduler()->schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::unscheduleSelector(ScheduleSelector selector) { scheduler()->unschedule(selector, this); }

bool Node::isSelectorScheduled(ScheduleSelector selector) const {
  return scheduler()->isScheduled(selector, this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
  scheduler()->schedule(std::move(callback), this, key, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
  // Interval 0 and repeat 0 leave the delay as the only timing.
  schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::scheduleUpdateWithPriority(int priority) {
  // The callback captures the bare pointer, so it must be unscheduled before the node dies; the
  // destructor does this.
  scheduler()->scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::unscheduleAllSelectors() { scheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
  scheduler()->pauseTarget(this);
  actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  scheduler()->resumeTarget(this);
  actionManager()->resumeTarget(this);
}

}  // namespace zivo
