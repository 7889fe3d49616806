/*
 * Counts live nodes to check when objects are freed: at the end of a frame, on a failed init or
 * when a parent lets go. The counter is static, so the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

class CountedNode : public zivo::Node {
 public:
  static int s_alive;

  static CountedNode* create(bool initSucceeds) {
    // The constructor counts the object before init() runs, so one that fails and isn't freed
    // would show up in s_alive.
    auto* node = new CountedNode(initSucceeds);
    return zivo::finishCreate(node, node->init());
  }
  bool init() override { return m_initSucceeds && Node::init(); }
  ~CountedNode() override { --s_alive; }

 private:
  explicit CountedNode(bool initSucceeds) : m_initSucceeds(initSucceeds) { ++s_alive; }
  bool m_initSucceeds;
};
int CountedNode::s_alive = 0;

class RefTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CountedNode::s_alive = 0;
  }
};

TEST_F(RefTest, AutoreleasedObjectsLiveUntilTheFrameEndsUnlessRetained) {
  CountedNode* dropped = CountedNode::create(true);
  CountedNode* kept = CountedNode::create(true);
  kept->retain();
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(CountedNode::s_alive, 2);
  EXPECT_TRUE(zivo::AutoreleasePool::getInstance().contains(dropped));

  // The end of the frame drops the pool's references: dropped had no other and dies, kept is left
  // with the test's one.
  step();
  EXPECT_EQ(CountedNode::s_alive, 1);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  EXPECT_EQ(CountedNode::s_alive, 0);
}

TEST_F(RefTest, CreateAnswersNullAndFreesTheObjectWhenInitFails) {
  EXPECT_EQ(CountedNode::create(false), nullptr);
  EXPECT_EQ(CountedNode::s_alive, 0);
}

TEST_F(RefTest, ParentKeepsItsChildrenAlive) {
  zivo::Node* parent = zivo::Node::create();
  parent->retain();
  parent->addChild(CountedNode::create(true));
  // Empties the pool, so that the parent alone holds the child and removing it below frees it at
  // once.
  step();
  EXPECT_EQ(CountedNode::s_alive, 1);
  parent->removeAllChildren();
  EXPECT_EQ(CountedNode::s_alive, 0);
  parent->release();
}

}  // namespace
