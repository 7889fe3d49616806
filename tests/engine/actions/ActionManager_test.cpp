#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

// Writes its name into a log at every step and runs an optional hook after; never done.
class Recorder : public zivo::Action {
 public:
  ~Recorder() override {
    if (m_onDestroy) m_onDestroy();
  }
  static Recorder* create(std::string name, std::vector<std::string>* log, int tag = kInvalidTag) {
    auto* recorder = new Recorder(std::move(name), log);
    recorder->setTag(tag);
    recorder->autorelease();
    return recorder;
  }
  bool isDone() const override { return false; }
  void step(float) override {
    m_log->push_back(m_name);
    if (m_hook) {
      std::function<void()> hook = std::move(m_hook);
      hook();
    }
  }
  void update(float) override {}
  // Runs once, in the next step.
  void setHook(std::function<void()> hook) { m_hook = std::move(hook); }
  void setOnDestroy(std::function<void()> onDestroy) { m_onDestroy = std::move(onDestroy); }

 private:
  Recorder(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
  std::string m_name;
  std::vector<std::string>* m_log;
  std::function<void()> m_hook;
  std::function<void()> m_onDestroy;
};

class ActionManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_scene = runScene();
  }
  zivo::Node* addNode() {
    zivo::Node* node = zivo::Node::create();
    m_scene->addChild(node);
    return node;
  }
  Recorder* run(zivo::Node* node, const std::string& name, int tag = zivo::Action::kInvalidTag) {
    Recorder* recorder = Recorder::create(name, &m_log, tag);
    node->runAction(recorder);
    return recorder;
  }
  // The names stepped in one frame.
  std::vector<std::string> frame() {
    m_log.clear();
    step();
    return m_log;
  }
  zivo::Scene* m_scene = nullptr;
  std::vector<std::string> m_log;
};

using Names = std::vector<std::string>;

TEST_F(ActionManagerTest, NodesStepInTheOrderOfTheirFirstActionAndANodesActionsInTheOrderAdded) {
  zivo::Node* a = addNode();
  zivo::Node* b = addNode();
  zivo::Node* c = addNode();
  Recorder* a1 = run(a, "a1");
  Recorder* b1 = run(b, "b1", 7);
  run(a, "a2");
  run(c, "c1");
  run(b, "b2", 7);
  EXPECT_EQ(frame(), (Names{"a1", "a2", "b1", "b2", "c1"}));

  // Changes from inside a step: those added first step in the next frame, but are counted and found at
  // once; a removed one is not stepped again in the same frame.
  zivo::Node* d = addNode();
  unsigned countDuringStep = 0;
  zivo::Action* foundDuringStep = nullptr;
  a1->setHook([&] {
    run(a, "a3", 9);
    run(d, "d1");
    run(b, "b3");
    b->stopAction(b1);
    countDuringStep = a->getNumberOfRunningActions();
    foundDuringStep = a->getActionByTag(9);
  });
  EXPECT_EQ(frame(), (Names{"a1", "a2", "b2", "c1"}));
  EXPECT_EQ(countDuringStep, 3u);
  ASSERT_NE(foundDuringStep, nullptr);
  EXPECT_EQ(frame(), (Names{"a1", "a2", "a3", "b2", "b3", "c1", "d1"}));

  // An action added later to an earlier node still steps with that node's others.
  run(c, "c2");
  run(a, "a4");
  EXPECT_EQ(frame(), (Names{"a1", "a2", "a3", "a4", "b2", "b3", "c1", "c2", "d1"}));

  b->pauseSchedulerAndActions();
  a->stopActionByTag(9);
  EXPECT_EQ(frame(), (Names{"a1", "a2", "a4", "c1", "c2", "d1"}));
  b->resumeSchedulerAndActions();
  a1->setHook([&] { c->stopAllActions(); });
  EXPECT_EQ(frame(), (Names{"a1", "a2", "a4", "b2", "b3", "d1"}));
  EXPECT_EQ(c->getNumberOfRunningActions(), 0u);

  // A node that lost all its actions goes to the end of the order when it gets one again.
  run(c, "c3");
  EXPECT_EQ(frame(), (Names{"a1", "a2", "a4", "b2", "b3", "d1", "c3"}));
}

// A step may take its node off stage and drop the last reference to it: the node lives until the step
// returns, its other actions (paused with it) do not step, and the next node's do.
TEST_F(ActionManagerTest, AStepMayReleaseItsOwnNode) {
  zivo::Node* doomed = addNode();
  zivo::Node* next = addNode();
  Recorder* first = run(doomed, "first");
  run(doomed, "second");
  run(next, "next");
  doomed->retain();
  first->setHook([&] {
    m_scene->removeChild(doomed, false);
    doomed->release();
  });
  EXPECT_EQ(frame(), (Names{"first", "next"}));
  EXPECT_EQ(m_scene->getChildrenCount(), 1u);
  EXPECT_EQ(frame(), (Names{"next"}));
}

// An action removed during its own step lives until the step returns and goes before the next action
// steps; one removed by another's step goes at once.
TEST_F(ActionManagerTest, ARemovedActionGoesWhenItsOwnStepReturns) {
  zivo::Node* a = addNode();
  zivo::Node* b = addNode();
  Recorder* self = run(a, "self");
  Recorder* other = run(b, "other");
  run(b, "next");
  EXPECT_EQ(frame(), (Names{"self", "other", "next"}));  // the autorelease pool gives up its references
  self->setOnDestroy([this] { m_log.push_back("~self"); });
  other->setOnDestroy([this] { m_log.push_back("~other"); });
  self->setHook([&] {
    a->stopAction(self);
    m_log.push_back("self removed");
    b->stopAction(other);
    m_log.push_back("other removed");
  });
  EXPECT_EQ(frame(), (Names{"self", "self removed", "~other", "other removed", "~self", "next"}));
  EXPECT_EQ(frame(), (Names{"next"}));
}

}  // namespace
