/*
 * Checks the scene tree: child order, life-cycle calls, ownership, timers and actions, coordinate
 * spaces, cascading colour and the visit that draws the nodes. Two node subclasses write what the
 * engine calls on them into a vector owned by the test, which then compares the whole sequence.
 * Nodes come from create autoreleased, so a test that needs one after it leaves its parent, or
 * across a step that drains the pool, retains it first. The last test compares the node's
 * transform with a plain scalar calculation kept here as the reference.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Tweens.h"
#include "engine/base/AffineTransform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using zivo::Node;
using zivo::Vec2;

// Records its life-cycle calls into a shared journal.
class JournalNode : public Node {
 public:
  // Follows the engine's creation pattern: the caller gets an autoreleased node and has to retain
  // it or add it to a parent to keep it.
  static JournalNode* create(const std::string& name, std::vector<std::string>* journal) {
    auto* node = new JournalNode(journal);
    node->setName(name);
    node->init();
    node->autorelease();
    return node;
  }
  void onEnter() override {
    // Written before the base call passes the event on to the children, so a parent is listed
    // ahead of them.
    m_journal->push_back("enter " + getName());
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    // The base call comes first here, so the children report before their parent and the journal
    // reads from the leaves up.
    Node::onEnterTransitionDidFinish();
    m_journal->push_back("shown " + getName());
  }
  void onExit() override {
    m_journal->push_back("exit " + getName());
    Node::onExit();
  }
  void cleanup() override {
    m_journal->push_back("cleanup " + getName());
    Node::cleanup();
  }

 private:
  explicit JournalNode(std::vector<std::string>* journal) : m_journal(journal) {}
  // Borrowed: the vector has to stay alive for as long as the node may write to it.
  std::vector<std::string>* m_journal;
};

// Records its draws (name and the transform it was handed); may add a child the first time it draws.
class DrawJournalNode : public Node {
 public:
  struct Draw {
    std::string name;
    zivo::AffineTransform nodeToWorld;
  };
  static DrawJournalNode* create(const std::string& name, std::vector<Draw>* journal) {
    auto* node = new DrawJournalNode(journal);
    node->setName(name);
    node->init();
    node->autorelease();
    return node;
  }
  void draw(const zivo::AffineTransform& nodeToWorld) override {
    // Written before any child is added, so the journal shows the parent's draw ahead of the new
    // child's.
    m_journal->push_back({getName(), nodeToWorld});
    if (m_addOnDraw) {
      Node* added = m_addOnDraw;
      // Cleared before the add, so later draws of this node do not add the child again.
      m_addOnDraw = nullptr;
      addChild(added);
      // Gives back the reference taken in addOnDraw; from here the parent alone keeps the child.
      added->release();
    }
  }
  // Retained until the draw adds it.
  void addOnDraw(Node* child, int zOrder) {
    child->retain();
    // The order is stored on the child because draw calls addChild without one.
    child->setZOrder(zOrder);
    m_addOnDraw = child;
  }

 private:
  explicit DrawJournalNode(std::vector<Draw>* journal) : m_journal(journal) {}
  std::vector<Draw>* m_journal;
  Node* m_addOnDraw = nullptr;
};

class NodeTest : public testsupport::EngineTest {
 protected:
  // Reads the children in their stored order, which is what the ordering test compares.
  std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> result;
    for (const Node* child : parent->getChildren()) result.push_back(child->getName());
    return result;
  }
  Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
  }
  std::vector<std::string> m_journal;
};

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenByArrival) {
  Node* parent = Node::create();
  parent->addChild(named("a"), 1);
  parent->addChild(named("b"), -1);
  parent->addChild(named("c"), 1);
  parent->addChild(named("d"), 0);
  EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "a", "c"}));

  // The z order stays 1, but a reorder counts as a new arrival, so "a" moves behind "c".
  parent->reorderChild(parent->getChildByName("a"), 1);
  EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
  // Setting the order on the child itself also has to re-sort the parent's list: "b" goes from
  // first to last.
  parent->getChildByName("b")->setZOrder(5);
  EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(NodeTest, RefusesAChildWithAParentAndANodeBelowItself) {
  Node* root = Node::create();
  Node* child = Node::create();
  Node* other = Node::create();
  root->addChild(child);
  other->addChild(child);
  // Would make root a descendant of itself; the call is ignored, like the second parent above.
  child->addChild(root);
  EXPECT_EQ(child->getParent(), root);
  EXPECT_EQ(other->getChildrenCount(), 0u);
  EXPECT_EQ(root->getParent(), nullptr);
}

TEST_F(NodeTest, RemovingAnAncestorTakesTheWholeSubtreeOffStage) {
  zivo::Scene* scene = runScene();
  JournalNode* screen = JournalNode::create("screen", &m_journal);
  JournalNode* panel = JournalNode::create("panel", &m_journal);
  panel->addChild(JournalNode::create("button", &m_journal));
  screen->addChild(panel);
  scene->addChild(screen);
  EXPECT_EQ(m_journal, (std::vector<std::string>{"enter screen", "enter panel", "enter button",
                                                 "shown button", "shown panel", "shown screen"}));

  m_journal.clear();
  // The scene's reference goes away with the removal, and the node is added again below.
  screen->retain();
  // Without cleanup only the exit calls run; no "cleanup" entry may appear.
  scene->removeChild(screen, false);
  EXPECT_EQ(m_journal, (std::vector<std::string>{"exit screen", "exit panel", "exit button"}));
  EXPECT_FALSE(screen->isRunning());
  EXPECT_FALSE(panel->getChildren()[0]->isRunning());

  m_journal.clear();
  // Adding to a running scene enters the subtree and reports it shown within this call, without a
  // step.
  scene->addChild(screen);
  screen->release();
  EXPECT_TRUE(panel->getChildren()[0]->isRunning());
  // With cleanup all exits come first, then the cleanup calls in a second pass from the top down.
  scene->removeChild(screen, true);
  EXPECT_EQ(m_journal,
            (std::vector<std::string>{"enter screen", "enter panel", "enter button", "shown button",
                                      "shown panel", "shown screen", "exit screen", "exit panel",
                                      "exit button", "cleanup screen", "cleanup panel", "cleanup button"}));
}

TEST_F(NodeTest, UserDataAndTheRetainedUserObjectUntilReplacedOrTheNodeDies) {
  Node* node = Node::create();
  node->retain();
  EXPECT_EQ(node->getName(), "");
  EXPECT_EQ(node->getUserData(), nullptr);
  EXPECT_EQ(node->getUserObject(), nullptr);
  node->setUserObject(nullptr);
  EXPECT_EQ(node->getUserObject(), nullptr);

  Node* first = Node::create();
  Node* second = Node::create();
  first->retain();
  second->retain();
  int data = 0;
  // A plain pointer that the node only hands back, unlike the user object, which it retains.
  node->setUserData(&data);
  node->setUserObject(first);
  EXPECT_EQ(node->getUserData(), &data);
  EXPECT_EQ(node->getUserObject(), first);
  EXPECT_EQ(first->getReferenceCount(), 3u);  // created, ours, the node's
  node->setUserObject(second);
  // Replacing the object releases the old one at once; the count is back to the creation reference
  // and ours.
  EXPECT_EQ(first->getReferenceCount(), 2u);
  EXPECT_EQ(second->getReferenceCount(), 3u);
  EXPECT_EQ(node->getName(), "");

  // The pool still holds the node, so it dies only in the step below. The second object then loses
  // two references, the pool's and the node's, and goes from 3 to 1; the first loses only the
  // pool's.
  node->release();
  step(1);  // the autorelease pool gives up the node and the objects' first references
  EXPECT_EQ(first->getReferenceCount(), 1u);
  EXPECT_EQ(second->getReferenceCount(), 1u);
  first->release();
  second->release();
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesTimersAndActionsAndCleanupStopsThem) {
  zivo::Scene* scene = runScene();
  Node* node = Node::create();
  // Keeps the node, with its timer and action, alive through both removals.
  node->retain();
  int ticks = 0;
  node->schedule([&ticks](float) { ++ticks; }, "tick");
  node->runAction(zivo::MoveBy::create(1, Vec2(60, 0)));
  scene->addChild(node);
  step(30);
  EXPECT_EQ(ticks, 30);
  // Half of a one second move over 60 points after 30 frames at sixty frames per second.
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);

  scene->removeChild(node, false);
  step(30);
  EXPECT_EQ(ticks, 30);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);

  scene->addChild(node);
  // Timer and move pick up where they were paused: 30 more ticks, and the remaining 30 points.
  step(30);
  EXPECT_EQ(ticks, 60);
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);

  scene->removeChild(node, true);
  // Entering again resumes only what still exists, so this shows that cleanup removed the timer
  // rather than pausing it.
  scene->addChild(node);
  step(5);
  EXPECT_EQ(ticks, 60);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node->release();
}

// The world values leave out the parent's offset of (5, 5), which the test adds. The node is 40 by
// 20, so a centre anchor lies at (20, 10): local (0, 0) lands at (100 - 20, 50 - 10) = (80, 40).
// Local (20, 10) is the anchor itself and stays at the position under any scale. A turn of 90
// takes (10, 0) to (0, -10).
struct SpaceCase {
  const char* name;
  Vec2 position;
  Vec2 anchor;
  float scaleX, scaleY, rotation;
  Vec2 local;
  Vec2 world;
};

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldSpace) {
  const SpaceCase cases[] = {
      {"plain", {100, 50}, {0, 0}, 1, 1, 0, {10, 10}, {110, 60}},
      {"centre anchor", {100, 50}, {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {80, 40}},
      {"scaled about the anchor", {100, 50}, {0.5f, 0.5f}, 2, 3, 0, {20, 10}, {100, 50}},
      {"rotated clockwise", {100, 50}, {0, 0}, 1, 1, 90, {10, 0}, {100, 40}},
  };
  for (const SpaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    // An offset parent makes sure that the conversion goes through the ancestors and not just the
    // node's own transform.
    parent->setPosition(5, 5);
    Node* node = Node::create();
    node->setContentSize(zivo::Size(40, 20));
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    parent->addChild(node);
    Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x + 5, 1e-3);
    EXPECT_NEAR(world.y, c.world.y + 5, 1e-3);
    // The way back must undo the turn, the scale and the parent's offset together.
    Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
  }
}

TEST_F(NodeTest, BoundingBoxAndTheLayersIgnoredAnchor) {
  Node* node = Node::create();
  node->setContentSize(zivo::Size(40, 20));
  node->setAnchorPoint(Vec2(0.5f, 0.5f));
  node->setPosition(100, 100);
  node->setRotation(90);
  // The 40 by 20 box turned about its centre (100, 100) becomes 20 wide and 40 high, from (90, 80)
  // to (110, 120).
  zivo::Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), 90, 1e-3);
  EXPECT_NEAR(box.getMinY(), 80, 1e-3);
  EXPECT_NEAR(box.size.width, 20, 1e-3);
  EXPECT_NEAR(box.size.height, 40, 1e-3);

  zivo::Layer* layer = zivo::Layer::create();
  layer->setPosition(10, 20);
  // A layer starts with its anchor ignored, so its position is its lower left corner.
  EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10, 20));
  layer->ignoreAnchorPointForPosition(false);
  // Once the anchor counts, the position is the centre, and the corner moves by half of 640 by
  // 960.
  EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10 - 320, 20 - 480));
}

TEST_F(NodeTest, OpacityAndColourReachChildrenOnlyWhenCascading) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  child->setOpacity(200);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 200);

  parent->setCascadeOpacityEnabled(true);
  // Switching the cascade on updates the child at once: 25600 / 255 gives 100 in whole numbers.
  // The child's own opacity is kept apart and stays 200.
  EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
  EXPECT_EQ(child->getOpacity(), 200);
  parent->setColor(zivo::Color3B(255, 0, 128));
  // Colour has its own switch, so the opacity cascade leaves the child white.
  EXPECT_EQ(child->getDisplayedColor(), zivo::Color3B::white());
  parent->setCascadeColorEnabled(true);
  EXPECT_EQ(child->getDisplayedColor(), zivo::Color3B(255, 0, 128));
}

TEST_F(NodeTest, VisitDrawsAroundTheNodeInZOrderAndReachesChildrenAddedByADraw) {
  zivo::Scene* scene = runScene();
  std::vector<DrawJournalNode::Draw> draws;
  auto node = [&draws](const std::string& name) { return DrawJournalNode::create(name, &draws); };
  DrawJournalNode* root = node("root");
  root->setPosition(10, 20);
  DrawJournalNode* leaf = node("leaf");
  leaf->setPosition(1, 2);
  DrawJournalNode* group = node("group");
  group->setScale(2);
  group->addChild(node("under"), -1);
  group->addChild(node("over"), 1);
  DrawJournalNode* adder = node("adder");
  // The order of -5 would put the child before its parent's draw, a point already passed when the
  // draw adds it.
  adder->addOnDraw(node("added"), -5);
  root->addChild(group, 2);
  root->addChild(leaf, 1);
  root->addChild(node("back"), -1);
  root->addChild(adder, 3);
  Node* hidden = node("hidden");
  hidden->setVisible(false);
  root->addChild(hidden, 4);
  scene->addChild(root);
  step();
  // Negative children come before their parent's own draw and the others after it, at each level:
  // "under" precedes "group" just as "back" precedes "root". The hidden node leaves no entry.
  std::vector<std::string> order;
  for (const auto& d : draws) order.push_back(d.name);
  // A child a draw adds is visited right after that draw, in the same frame; sorted into place the next.
  EXPECT_EQ(order,
            (std::vector<std::string>{"back", "root", "leaf", "under", "group", "over", "adder", "added"}));
  for (const auto& d : draws) {
    SCOPED_TRACE(d.name);
    const Node* drawn = root->findDescendantByName(d.name);
    // The transform handed down during the visit must agree with one worked out from the node by
    // itself. The leaf, for example, sits at (10 + 1, 20 + 2) = (11, 22) in the space around root.
    zivo::AffineTransform expected = drawn->nodeToWorldTransform();
    EXPECT_NEAR(d.nodeToWorld.a, expected.a, 1e-5);
    EXPECT_NEAR(d.nodeToWorld.d, expected.d, 1e-5);
    EXPECT_NEAR(d.nodeToWorld.tx, expected.tx, 1e-4);
    EXPECT_NEAR(d.nodeToWorld.ty, expected.ty, 1e-4);
  }
  draws.clear();
  step();
  order.clear();
  for (const auto& d : draws) order.push_back(d.name);
  EXPECT_EQ(order,
            (std::vector<std::string>{"back", "root", "leaf", "under", "group", "over", "added", "adder"}));
}

struct TransformCase {
  const char* name;
  Vec2 position, anchor;
  zivo::Size size;
  float scaleX, scaleY, rotation;
  bool ignoreAnchor;
};

// The transform of the scalar formula, sine and cosine in double precision: what every transform must equal
// bit for bit, however it is computed.
zivo::AffineTransform scalarTransform(const TransformCase& c) {
  double radians = c.rotation * M_PI / 180.0;
  float cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
  float ax = c.anchor.x * c.size.width, ay = c.anchor.y * c.size.height;
  float x = c.position.x, y = c.position.y;
  // Adds the unscaled, unturned anchor offset back. With no turn and a scale of 1 it cancels the
  // subtraction below, so the position is the corner.
  if (c.ignoreAnchor) {
    x += ax;
    y += ay;
  }
  float a = cosine * c.scaleX, b = -sine * c.scaleX, cc = sine * c.scaleY, d = cosine * c.scaleY;
  x -= a * ax + cc * ay;
  y -= b * ax + d * ay;
  return zivo::AffineTransform::make(a, b, cc, d, x, y);
}

TEST_F(NodeTest, TransformEqualsTheScalarFormulaBitForBit) {
  // One node through the table: the kept sine and cosine carry over from case to case.
  const TransformCase cases[] = {
      {"identity", {0, 0}, {0, 0}, {0, 0}, 1, 1, 0, false},
      {"moved, centre anchor", {123.25f, -7.5f}, {0.5f, 0.5f}, {33, 17}, 1, 1, 0, false},
      {"turned a third", {640.1f, 959.9f}, {0.5f, 0.5f}, {33, 17}, 1, 1, 33.3f, false},
      {"same turn, other scale", {-3, 4}, {0.25f, 0.75f}, {20, 10}, 1.7f, -0.3f, 33.3f, false},
      {"quarter turn", {5, 5}, {1, 0}, {8, 8}, 1, 1, 90, false},
      {"back to no turn", {5, 5}, {1, 0}, {8, 8}, 1, 1, 0, false},
      {"negative turn, anchor ignored", {10, 20}, {0.5f, 0.5f}, {640, 960}, 0.5f, 2, -721.5f, true},
      {"tiny scale, odd values", {0.1f, 0.2f}, {0.3f, 0.7f}, {3.3f, 7.7f}, 1e-3f, 3e-3f, 1e-4f, false},
      {"large turn", {1e4f, -1e4f}, {0.5f, 0.5f}, {1, 1}, 3, 3, 123456.7f, true},
  };
  Node* node = Node::create();
  auto expectScalarTransform = [node](const TransformCase& c) {
    zivo::AffineTransform got = node->nodeToParentTransform(), want = scalarTransform(c);
    const float gotValues[] = {got.a, got.b, got.c, got.d, got.tx, got.ty};
    const float wantValues[] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
    // Equality alone treats 0 and -0 as the same. With no turn and a positive scale the formula
    // gives -0 for b, so the signs are compared as well.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::signbit(gotValues[i]), std::signbit(wantValues[i])) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(gotValues[i], wantValues[i]) << i;
  };
  // The order of the table matters: two neighbours share a turn of 33.3 but not their scales, and
  // a quarter turn is followed by none, so values held from the case before would show.
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.name);
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    node->ignoreAnchorPointForPosition(c.ignoreAnchor);
    expectScalarTransform(c);
    // Then only what places the node changes: the turn and scales it keeps must still give the formula's.
    TransformCase moved = c;
    // The swapped and shifted coordinates give a new position; (0, 0) becomes (-1.5, 0.25).
    moved.position = Vec2(c.position.y - 1.5f, c.position.x + 0.25f);
    node->setPosition(moved.position);
    expectScalarTransform(moved);
    // Anchor and size change together with the ignore flag, while the position from the step above
    // stays.
    moved.anchor = Vec2(c.anchor.y, c.anchor.x);
    moved.size = zivo::Size(c.size.height + 1, c.size.width);
    moved.ignoreAnchor = !c.ignoreAnchor;
    node->setAnchorPoint(moved.anchor);
    node->setContentSize(moved.size);
    node->ignoreAnchorPointForPosition(moved.ignoreAnchor);
    expectScalarTransform(moved);
  }
}

}  // namespace
