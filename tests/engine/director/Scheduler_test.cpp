#include "engine/director/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using zivo::Node;

// Schedules its tick in the constructor, as screens do.
class SelfScheduling : public Node {
 public:
  static SelfScheduling* create() {
    auto* node = new SelfScheduling();
    node->init();
    node->autorelease();
    return node;
  }
  void exec(float) { ++m_ticks; }
  int ticks() const { return m_ticks; }

 private:
  SelfScheduling() { schedule(&SelfScheduling::exec); }
  int m_ticks = 0;
};

class SchedulerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_scene = runScene();
  }
  Node* addNode() {
    Node* node = Node::create();
    m_scene->addChild(node);
    return node;
  }
  zivo::Scene* m_scene = nullptr;
};

TEST_F(SchedulerTest, ACallbackScheduledInAConstructorRunsOnlyOnceTheNodeIsOnStage) {
  SelfScheduling* node = SelfScheduling::create();
  node->retain();
  step(10);
  EXPECT_EQ(node->ticks(), 0);
  m_scene->addChild(node);
  step(3);
  EXPECT_EQ(node->ticks(), 3);
  node->release();
}

struct TimingCase {
  const char* name;
  float interval;
  unsigned repeat;
  float delay;
  std::vector<int> frames;  // frames (from 1) in which the callback runs during the first 60
};

TEST_F(SchedulerTest, FiresByIntervalRepeatAndDelayOverSteppedFrames) {
  const unsigned forever = zivo::Scheduler::kRepeatForever;
  const TimingCase cases[] = {
      {"every 0.1 s", 0.1f, forever, 0, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
      {"once after 0.5 s", 0, 0, 0.5f, {30}},
      {"three times every 0.25 s", 0.25f, 2, 0, {15, 30, 45}},
      {"after 0.2 s, then once 0.5 s later", 0.5f, 1, 0.2f, {12, 42}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = addNode();
    std::vector<int> fired;
    int frame = 0;
    node->schedule([&](float) { fired.push_back(frame); }, "timer", c.interval, c.repeat, c.delay);
    for (frame = 1; frame <= 60; ++frame) step();
    EXPECT_EQ(fired, c.frames);
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, ACallbackGetsTheTimeSinceItLastRan) {
  Node* node = addNode();
  std::vector<float> elapsed;
  node->schedule([&](float dt) { elapsed.push_back(dt); }, "timer", 0.5f);
  step(90);
  ASSERT_EQ(elapsed.size(), 3u);
  for (float dt : elapsed) EXPECT_NEAR(dt, 0.5f, 1e-4);
}

TEST_F(SchedulerTest, CallbacksMayChangeTheScheduleAndRemoveTheirOwnNode) {
  Node* first = addNode();
  Node* second = addNode();
  Node* doomed = addNode();
  int firstRuns = 0, secondRuns = 0, lateRuns = 0, doomedRuns = 0;
  first->schedule(
      [&](float) {
        ++firstRuns;
        first->unschedule("tick");
        second->unschedule("tick");
        first->schedule([&](float) { ++lateRuns; }, "late");
      },
      "tick");
  second->schedule([&](float) { ++secondRuns; }, "tick");
  doomed->schedule(
      [&](float) {
        ++doomedRuns;
        doomed->removeFromParent();
      },
      "tick");

  step();
  EXPECT_EQ(firstRuns, 1);
  EXPECT_EQ(secondRuns, 0);
  EXPECT_EQ(lateRuns, 0);
  EXPECT_EQ(doomedRuns, 1);
  EXPECT_EQ(m_scene->getChildrenCount(), 2u);
  step(2);
  EXPECT_EQ(firstRuns, 1);
  EXPECT_EQ(lateRuns, 2);
  EXPECT_EQ(doomedRuns, 1);
}

TEST_F(SchedulerTest, ACallbackThatRemovesOrReplacesItselfKeepsWhatItCapturedUntilItReturns) {
  Node* node = addNode();
  std::vector<std::string> seen;
  static std::vector<std::string> late;
  late.clear();
  auto owned = std::make_shared<std::string>("still here");
  node->schedule(
      [&seen, owned, node](float) {
        node->unschedule("removed");
        seen.push_back(*owned);
      },
      "removed");
  // Small captures, kept inside the callback's own storage: replacing it must not overwrite them mid-call.
  node->schedule(
      [&seen, node](float) {
        node->schedule([lateLog = &late](float) { lateLog->push_back("replacement"); }, "replaced");
        seen.push_back("after replacing");
      },
      "replaced");
  step();
  EXPECT_EQ(seen, (std::vector<std::string>{"still here", "after replacing"}));
  EXPECT_TRUE(late.empty());
  EXPECT_EQ(owned.use_count(), 1) << "the removed callback is gone with what it captured";
  step();
  EXPECT_EQ(late, std::vector<std::string>{"replacement"});
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
  std::vector<std::string> order;
  class Updater : public Node {
   public:
    Updater(std::vector<std::string>* order, std::string name) : m_order(order), m_name(std::move(name)) {}
    void update(float) override { m_order->push_back(m_name); }

   private:
    std::vector<std::string>* m_order;
    std::string m_name;
  };
  auto* late = new Updater(&order, "late");
  auto* early = new Updater(&order, "early");
  m_scene->addChild(late);
  m_scene->addChild(early);
  late->release();
  early->release();
  Node* timed = addNode();
  timed->schedule([&](float) { order.push_back("timer"); }, "timer");
  late->scheduleUpdateWithPriority(5);
  early->scheduleUpdateWithPriority(-5);
  step();
  EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "timer"}));
}

TEST_F(SchedulerTest, FunctionsFromOtherThreadsRunInTheNextFrame) {
  int runs = 0;
  std::thread worker([&runs] {
    zivo::Director::getInstance()->getScheduler()->performFunctionInMainThread([&runs] { ++runs; });
  });
  worker.join();
  EXPECT_EQ(runs, 0);
  step();
  EXPECT_EQ(runs, 1);
}

}  // namespace

namespace {

// A timer faster than the frames fires once a frame and is told one frame's time each firing, so what the
// callbacks add up is the time that passed; a slower one keeps its cadence and is told the time between its
// firings.
TEST_F(SchedulerTest, ArgumentsAddUpToTheTimeThatPassed) {
  struct Case {
    float interval;
    int frames;
    int firings;
  } cases[] = {{0.01f, 60, 60}, {0.25f, 61, 4}, {1.0f / 60, 120, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Node* node = addNode();
    double told = 0;
    int firings = 0;
    node->schedule([&](float elapsed) { told += elapsed, ++firings; }, "tick", c.interval);
    step(c.frames);
    EXPECT_EQ(firings, c.firings);
    const double firstToLast = c.interval >= kFrame ? firings * c.interval : c.frames * kFrame;
    EXPECT_NEAR(told, firstToLast, kFrame);
    node->removeFromParent();
  }
}

}  // namespace

namespace {

using Order = std::vector<std::string>;

// Timers run by target, the targets in the order first scheduled, then in the order scheduled on each; what a
// frame adds joins that order from the next frame on.
TEST_F(SchedulerTest, TimersRunByTargetThenInTheOrderScheduledOnIt) {
  Node* a = addNode();
  Node* b = addNode();
  Node* c = addNode();
  Order order;
  auto log = [&order](const char* name) { return [&order, name](float) { order.push_back(name); }; };
  bool added = false;
  a->schedule(log("a1"), "a1");
  b->schedule(
      [&](float) {
        order.push_back("b1");
        if (added) return;
        added = true;
        c->schedule(log("c1"), "c1");
        a->schedule(log("a3"), "a3");
        b->schedule(log("b2"), "b2");
      },
      "b1");
  a->schedule(log("a2"), "a2");
  step();
  EXPECT_EQ(order, (Order{"a1", "a2", "b1"}));
  order.clear();
  step();
  EXPECT_EQ(order, (Order{"a1", "a2", "a3", "b1", "b2", "c1"}));
  // A target whose timers all went starts again behind the others.
  a->unscheduleAllSelectors();
  a->schedule(log("a4"), "a4");
  order.clear();
  step();
  EXPECT_EQ(order, (Order{"b1", "b2", "c1", "a4"}));
}

// Pausing a target from a callback holds its later timers at once, and one scheduled in the same frame too.
TEST_F(SchedulerTest, PausingFromACallbackHoldsTheTargetsTimersAtOnce) {
  Node* node = addNode();
  Order order;
  node->schedule(
      [&](float) {
        order.push_back("first");
        if (order.size() > 1) return;
        node->schedule([&order](float) { order.push_back("added"); }, "added");
        node->pauseSchedulerAndActions();
      },
      "first");
  node->schedule([&order](float) { order.push_back("second"); }, "second");
  step(2);
  EXPECT_EQ(order, Order{"first"});
  node->resumeSchedulerAndActions();
  step();
  EXPECT_EQ(order, (Order{"first", "first", "second", "added"}));
}

// A callback that replaces and removes itself ends as the last change says; a replacement removed before it
// ever ran goes with what it captured.
TEST_F(SchedulerTest, ACallbackThatReplacesAndRemovesItselfEndsAsTheLastChangeSays) {
  for (bool removeFirst : {false, true}) {
    SCOPED_TRACE(removeFirst);
    Node* node = addNode();
    auto captured = std::make_shared<int>(0);
    int runs = 0;
    node->schedule(
        [&, node](float) {
          ++runs;
          if (removeFirst) node->unschedule("tick");
          node->schedule([captured](float) { ++*captured; }, "tick");
          if (!removeFirst) node->unschedule("tick");
        },
        "tick");
    step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(*captured, removeFirst ? 2 : 0);
    node->removeFromParent();
    step();
    EXPECT_EQ(captured.use_count(), 1);
  }
}

}  // namespace

namespace {

struct Firing {
  int frame;
  uint32_t told;  // the bits, so that -0 and NaN compare too
  bool operator==(const Firing& other) const { return frame == other.frame && told == other.told; }
};

// A timer of no interval that never ends skips its clock in the frames where that gives the same; a timer
// that counts its firings never does. Both are told the same in every frame: frames of no time, of -0, of
// negative time and of NaN, a delay, a pause and a restart included.
TEST_F(SchedulerTest, ATimerThatFiresInEveryFrameIsToldWhatACountedOneIs) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float delay;
    std::vector<float> frames;
    int pausedFrom = -1;  // the frames from here until pausedTo run with the target paused
    int pausedTo = -1;
    int restartAt = -1;  // both are scheduled again, without a delay, before this frame
  } cases[] = {
      {"steady", 0, {kFrame, kFrame, kFrame}},
      {"no time and -0", 0, {kFrame, 0.0f, -0.0f, kFrame, -0.0f}},
      {"negative", 0, {0.1f, -0.05f, 0.02f, 0.04f, kFrame, -0.0f}},
      {"NaN", 0, {kFrame, nan, kFrame, 0.0f}},
      {"delay", 0.05f, {0.02f, 0.02f, 0.02f, 0.02f, -0.01f, 0.02f}},
      {"paused", 0, {kFrame, 0.03f, -0.02f, 0.05f, kFrame}, 1, 3},
      {"restart", 0.5f, {0.2f, 0.2f, kFrame, -0.0f, kFrame}, -1, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = addNode();
    int frame = 0;
    std::vector<Firing> forever;
    std::vector<Firing> counted;
    auto record = [&frame](std::vector<Firing>& firings) {
      return [&frame, &firings](float told) {
        uint32_t bits;
        std::memcpy(&bits, &told, sizeof bits);
        firings.push_back({frame, bits});
      };
    };
    auto scheduleBoth = [&](float delay) {
      node->schedule(record(forever), "forever", 0, zivo::Scheduler::kRepeatForever, delay);
      node->schedule(record(counted), "counted", 0, 1000000, delay);
    };
    scheduleBoth(c.delay);
    for (frame = 0; frame < static_cast<int>(c.frames.size()); ++frame) {
      if (frame == c.pausedFrom) node->pauseSchedulerAndActions();
      if (frame == c.pausedTo) node->resumeSchedulerAndActions();
      if (frame == c.restartAt) scheduleBoth(0);
      step(1, c.frames[static_cast<size_t>(frame)]);
    }
    EXPECT_FALSE(forever.empty());
    EXPECT_EQ(forever, counted);
    node->removeFromParent();
  }
}

}  // namespace
