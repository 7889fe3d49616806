#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Tweens.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using zivo::Node;
using zivo::Vec2;

// Records its life-cycle calls into a shared journal.
class JournalNode : public Node {
 public:
  static JournalNode* create(const std::string& name, std::vector<std::string>* journal) {
    auto* node = new JournalNode(journal);
    node->setName(name);
    node->init();
    node->autorelease();
    return node;
  }
  void onEnter() override {
    m_journal->push_back("enter " + getName());
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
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
  std::vector<std::string>* m_journal;
};

class NodeTest : public testsupport::EngineTest {
 protected:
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

  parent->reorderChild(parent->getChildByName("a"), 1);
  EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
  parent->getChildByName("b")->setZOrder(5);
  EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(NodeTest, RefusesAChildWithAParentAndANodeBelowItself) {
  Node* root = Node::create();
  Node* child = Node::create();
  Node* other = Node::create();
  root->addChild(child);
  other->addChild(child);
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
  screen->retain();
  scene->removeChild(screen, false);
  EXPECT_EQ(m_journal, (std::vector<std::string>{"exit screen", "exit panel", "exit button"}));
  EXPECT_FALSE(screen->isRunning());
  EXPECT_FALSE(panel->getChildren()[0]->isRunning());

  m_journal.clear();
  scene->addChild(screen);
  screen->release();
  EXPECT_TRUE(panel->getChildren()[0]->isRunning());
  scene->removeChild(screen, true);
  EXPECT_EQ(m_journal,
            (std::vector<std::string>{"enter screen", "enter panel", "enter button", "shown button",
                                      "shown panel", "shown screen", "exit screen", "exit panel",
                                      "exit button", "cleanup screen", "cleanup panel", "cleanup button"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesTimersAndActionsAndCleanupStopsThem) {
  zivo::Scene* scene = runScene();
  Node* node = Node::create();
  node->retain();
  int ticks = 0;
  node->schedule([&ticks](float) { ++ticks; }, "tick");
  node->runAction(zivo::MoveBy::create(1, Vec2(60, 0)));
  scene->addChild(node);
  step(30);
  EXPECT_EQ(ticks, 30);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);

  scene->removeChild(node, false);
  step(30);
  EXPECT_EQ(ticks, 30);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);

  scene->addChild(node);
  step(30);
  EXPECT_EQ(ticks, 60);
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);

  scene->removeChild(node, true);
  scene->addChild(node);
  step(5);
  EXPECT_EQ(ticks, 60);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node->release();
}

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
  zivo::Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), 90, 1e-3);
  EXPECT_NEAR(box.getMinY(), 80, 1e-3);
  EXPECT_NEAR(box.size.width, 20, 1e-3);
  EXPECT_NEAR(box.size.height, 40, 1e-3);

  zivo::Layer* layer = zivo::Layer::create();
  layer->setPosition(10, 20);
  EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10, 20));
  layer->ignoreAnchorPointForPosition(false);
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
  EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
  EXPECT_EQ(child->getOpacity(), 200);
  parent->setColor(zivo::Color3B(255, 0, 128));
  EXPECT_EQ(child->getDisplayedColor(), zivo::Color3B::white());
  parent->setCascadeColorEnabled(true);
  EXPECT_EQ(child->getDisplayedColor(), zivo::Color3B(255, 0, 128));
}

}  // namespace
