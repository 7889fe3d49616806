/*
 * Steps a live scene by a known number of frames and checks what actions have done to their nodes,
 * so the expected values are worked out from durations and frame times. The base fixture puts one
 * node on stage and the tests run fades, moves, sequences, repeats and calls on it. A derived
 * fixture builds the same chain twice, plain and eased, runs the two on separate nodes and
 * compares them after each frame. Several tests use frames much longer than a part, or calls that
 * stop their own chain, since time and control then cross part borders within one step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace {

using zivo::Vec2;

class ActionTest : public testsupport::EngineTest {
 protected:
  // The node has to be on stage: an action on a node outside the running scene does not advance,
  // as a later test checks.
  void SetUp() override {
    EngineTest::SetUp();
    m_scene = runScene();
    m_node = zivo::Node::create();
    m_scene->addChild(m_node);
  }
  // Frames until the node has no running action (at most 600).
  int framesUntilDone() {
    int frames = 0;
    // The cap turns an action that never ends into a wrong frame count instead of a hang. A node
    // with no action gives 0.
    while (m_node->getNumberOfRunningActions() > 0 && frames < 600) {
      step();
      ++frames;
    }
    return frames;
  }
  zivo::Scene* m_scene = nullptr;
  zivo::Node* m_node = nullptr;
};

// At 60 frames per second 0.3 s is 18 frames. Nine of them are half the fade, 255 / 2 = 127.5,
// expected as 128. After 17 some opacity is left and the action still counts as running; the 18th
// both reaches 0 and takes the action off the node.
TEST_F(ActionTest, AFadeOfPointThreeSecondsTakesEighteenFramesAtSixtyPerSecond) {
  m_node->runAction(zivo::FadeOut::create(0.3f));
  step(9);
  EXPECT_EQ(m_node->getOpacity(), 128);
  step(8);
  EXPECT_GT(m_node->getOpacity(), 0);
  EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
  step();
  EXPECT_EQ(m_node->getOpacity(), 0);
  EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

// Holds a factory instead of a ready action, so each action is created right before it is run and
// none has to wait unowned through the frames of earlier cases.
struct DurationCase {
  const char* name;
  std::function<zivo::Action*()> make;
  int frames;
};

// A sequence adds up, 0.1 + 0.2 s = 18 frames; a spawn takes its longest part, 0.3 s = 18; a
// repeat multiplies, 3 * 0.1 s = 18; an ease keeps the length of what it wraps, 0.5 s = 30. A call
// has no length but still needs one frame, as it runs when the node is stepped and not inside
// runAction.
TEST_F(ActionTest, CompositeActionsLastTheSumOrTheLongestOfTheirParts) {
  const DurationCase cases[] = {
      {"sequence",
       [] {
         return zivo::Sequence::create(zivo::DelayTime::create(0.1f), zivo::MoveBy::create(0.2f, Vec2(1, 0)));
       },
       18},
      {"spawn", [] { return zivo::Spawn::create(zivo::DelayTime::create(0.1f), zivo::FadeIn::create(0.3f)); },
       18},
      {"repeat", [] { return zivo::Repeat::create(zivo::DelayTime::create(0.1f), 3); }, 18},
      {"eased", [] { return zivo::EaseAction::create(zivo::ScaleTo::create(0.5f, 2), zivo::E_EASE_IN_OUT); },
       30},
      {"instant call", [] { return zivo::CallFunc::create([] {}); }, 1},
  };
  for (const DurationCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_node->runAction(c.make());
    // Counting until nothing runs also leaves the node without actions, so the next case's count
    // starts clean.
    EXPECT_EQ(framesUntilDone(), c.frames);
  }
}

// The chain lasts 0.2 s, so a single frame of one second passes all four parts. Each part still
// has to run in order: a skipped call would be missing from the list and a skipped move would
// leave the node short of (10, 20).
TEST_F(ActionTest, EveryPartOfASequenceRunsToItsEndOnceEvenInOneLongFrame) {
  std::vector<std::string> calls;
  m_node->runAction(zivo::Sequence::create(
      zivo::MoveTo::create(0.1f, Vec2(10, 0)), zivo::CallFunc::create([&] { calls.push_back("middle"); }),
      zivo::MoveTo::create(0.1f, Vec2(10, 20)), zivo::CallFunc::create([&] { calls.push_back("end"); })));
  step(1, 1.0f);
  EXPECT_EQ(m_node->getPosition(), Vec2(10, 20));
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "end"}));
  // More frames after the end would show a call that fires again.
  step(3);
  EXPECT_EQ(calls.size(), 2u);
}

// The first call runs in frame 1. The delay of 0.05 s is three frames and starts in that same
// frame, so it ends in frame 3, and the second call follows at once without waiting for frame 4.
TEST_F(ActionTest, CallsInASequenceRunWhenTheirTurnComes) {
  std::vector<int> frames;
  int frame = 0;
  m_node->runAction(zivo::Sequence::create(zivo::CallFunc::create([&] { frames.push_back(frame); }),
                                           zivo::DelayTime::create(0.05f),
                                           zivo::CallFunc::create([&] { frames.push_back(frame); })));
  // The counter is the very variable the calls read, so it holds the current frame's number while
  // step() runs. Going on to 6 would reveal a late or repeated call.
  for (frame = 1; frame <= 6; ++frame) step();
  EXPECT_EQ(frames, (std::vector<int>{1, 3}));
}

// A turn of 360 degrees in 0.1 s is 3600 degrees per second, and 3 * 0.07 s = 0.21 s makes 756. If
// the 0.04 s left over when the first run ends in frame two were lost, the result would be 360 +
// 252 = 612. The rotation is expected to add up beyond 360, not to wrap.
TEST_F(ActionTest, RepeatForeverCarriesTheRestOfAFrameIntoTheNextRun) {
  m_node->runAction(zivo::RepeatForever::create(zivo::RotateBy::create(0.1f, 360)));
  step(3, 0.07f);
  EXPECT_NEAR(m_node->getRotation(), 756, 0.01);
  EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
}

// Each pass of a repeat starts its inner action again from where the last one left the node, so a move
// repeated three times ends three moves away, however the frames fall.
TEST_F(ActionTest, RepeatsRestartTheirInnerActionOnEveryPass) {
  const auto move = [] { return zivo::MoveBy::create(0.1f, Vec2(10, 0)); };
  const auto moveAndRise = [] {
    return zivo::Sequence::create(zivo::MoveBy::create(0.1f, Vec2(10, 0)),
                                  zivo::MoveBy::create(0.1f, Vec2(0, 5)));
  };
  // The flag running says whether the action should still be on the node after the given frames: a
  // repeat with a count leaves once its passes are over, a repeat forever stays.
  struct Case {
    const char* name;
    std::function<zivo::Action*()> make;
    int frames;
    float dt;
    Vec2 end;
    bool running;
  };
  // The end is speed times time where the frames stop inside a pass: 0.25 s over passes of 0.1 s
  // is 2.5 moves, so x = 25. In the last case each frame of 0.3 s covers one and a half passes of
  // 0.2 s; the first stops between the two moves of pass two, at (20, 5), and the second carries
  // on from there to (30, 15).
  const Case cases[] = {
      {"a move three times, frame by frame", [&] { return zivo::Repeat::create(move(), 3); }, 18, kFrame,
       Vec2(30, 0), false},
      {"a move three times in one long frame", [&] { return zivo::Repeat::create(move(), 3); }, 1, 1.0f,
       Vec2(30, 0), false},
      {"two and a half passes in one frame", [&] { return zivo::Repeat::create(move(), 3); }, 1, 0.25f,
       Vec2(25, 0), true},
      {"a sequence three times, frame by frame", [&] { return zivo::Repeat::create(moveAndRise(), 3); }, 36,
       kFrame, Vec2(30, 15), false},
      {"a sequence three times in one long frame", [&] { return zivo::Repeat::create(moveAndRise(), 3); }, 1,
       1.0f, Vec2(30, 15), false},
      {"a move forever, three passes frame by frame", [&] { return zivo::RepeatForever::create(move()); }, 18,
       kFrame, Vec2(30, 0), true},
      {"a move forever, three and a half passes in one frame",
       [&] { return zivo::RepeatForever::create(move()); }, 1, 0.35f, Vec2(35, 0), true},
      {"a sequence forever, three passes in one frame",
       [&] { return zivo::RepeatForever::create(moveAndRise()); }, 1, 0.6f, Vec2(30, 15), true},
      {"a sequence forever, three passes in two frames of one and a half",
       [&] { return zivo::RepeatForever::create(moveAndRise()); }, 2, 0.3f, Vec2(30, 15), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The forever cases never finish by themselves, so without this they would keep moving the
    // node during the next case.
    m_node->stopAllActions();
    m_node->setPosition(Vec2(0, 0));
    m_node->runAction(c.make());
    step(c.frames, c.dt);
    EXPECT_NEAR(m_node->getPositionX(), c.end.x, 1e-3);
    EXPECT_NEAR(m_node->getPositionY(), c.end.y, 1e-3);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), c.running ? 1u : 0u);
  }
}

// A chain as written takes the in-line steps (a repeated sequence stepped by direct calls, its property
// tweens updated without virtual calls); the same chain with every part and group inside a linear ease takes
// the virtual calls. Both must leave their nodes, and every object of the chain, the same bit for bit.
class ChainPathTest : public ActionTest {
 protected:
  using MakePart = std::function<zivo::FiniteTimeAction*(zivo::Node* node)>;
  // Only top is retained, by build(). The other pointers are plain ones for looking into the
  // chain, read until the test releases top.
  struct Chain {
    zivo::Action* top = nullptr;
    zivo::IntervalAction* stepped = nullptr;  // the group, or its ease
    zivo::Action* group = nullptr;
    std::vector<zivo::FiniteTimeAction*> parts;  // as made, never an ease
  };
  // The test stops both chains just before stepping the frame whose index equals stopAfter; -1
  // matches no index.
  struct Case {
    const char* name;
    bool spawn;
    bool repeated;
    std::vector<MakePart> parts;
    std::vector<float> frames;
    int stopAfter;  // frames, or -1
  };

  static Chain build(const Case& c, zivo::Node* node, bool eased) {
    const auto wrap = [eased](zivo::FiniteTimeAction* action) -> zivo::IntervalAction* {
      if (eased) return zivo::EaseAction::create(action, zivo::E_EASE_LINEAR);
      return static_cast<zivo::IntervalAction*>(action);
    };
    Chain chain;
    std::vector<zivo::FiniteTimeAction*> wrapped;
    for (const MakePart& make : c.parts) {
      chain.parts.push_back(make(node));
      wrapped.push_back(wrap(chain.parts.back()));
    }
    // The group gets the wrapped parts, while Chain keeps the bare ones, so expectSame() compares
    // the same kind of object on both sides.
    zivo::FiniteTimeAction* group = c.spawn
                                        ? static_cast<zivo::FiniteTimeAction*>(zivo::Spawn::create(wrapped))
                                        : zivo::Sequence::create(wrapped);
    chain.group = group;
    chain.stepped = wrap(group);
    chain.top =
        c.repeated ? static_cast<zivo::Action*>(zivo::RepeatForever::create(chain.stepped)) : chain.stepped;
    // The test goes on reading the chain after the node has finished with it or dropped it, so it
    // needs a reference of its own; the caller gives it up with release().
    chain.top->retain();
    return chain;
  }

  // 0: no target, 1: its own node, 2: another.
  static int targetOf(const zivo::Action* action, const zivo::Node* node) {
    // The two chains run on different nodes, so their target pointers can't be compared directly;
    // this reduces them to values that can.
    return !action->getTarget() ? 0 : action->getTarget() == node ? 1 : 2;
  }

  // Exact equality is deliberate, as a tolerance would hide the two paths rounding differently.
  // The state of the objects is compared too, because a part left with a wrong target or done flag
  // may not show on the node until a later run.
  void expectSame(const Chain& direct, const Chain& eased) {
    EXPECT_EQ(m_node->getPositionX(), m_other->getPositionX());
    EXPECT_EQ(m_node->getPositionY(), m_other->getPositionY());
    EXPECT_EQ(m_node->getRotation(), m_other->getRotation());
    EXPECT_EQ(m_node->getScaleX(), m_other->getScaleX());
    EXPECT_EQ(m_node->getOpacity(), m_other->getOpacity());
    EXPECT_EQ(targetOf(direct.top, m_node), targetOf(eased.top, m_other));
    EXPECT_EQ(direct.top->isDone(), eased.top->isDone());
    EXPECT_EQ(targetOf(direct.group, m_node), targetOf(eased.group, m_other));
    EXPECT_EQ(direct.stepped->isDone(), eased.stepped->isDone());
    EXPECT_EQ(direct.stepped->getElapsed(), eased.stepped->getElapsed());
    for (size_t i = 0; i < direct.parts.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(targetOf(direct.parts[i], m_node), targetOf(eased.parts[i], m_other));
      EXPECT_EQ(direct.parts[i]->isDone(), eased.parts[i]->isDone());
    }
  }

  zivo::Node* m_other = nullptr;
};

TEST_F(ChainPathTest, AChainStepsTheSameInLineAndThroughVirtualCalls) {
  const MakePart move = [](zivo::Node*) { return zivo::MoveBy::create(0.5f, Vec2(10, 0)); };
  const MakePart turn = [](zivo::Node*) { return zivo::RotateBy::create(0.25f, 90); };
  const MakePart back = [](zivo::Node*) { return zivo::MoveBy::create(0.5f, Vec2(-10, 0)); };
  const MakePart jump = [](zivo::Node*) { return zivo::MoveBy::create(0, Vec2(5, 5)); };
  const MakePart grow = [](zivo::Node*) { return zivo::ScaleTo::create(0.2f, 2); };
  const MakePart fade = [](zivo::Node*) { return zivo::FadeTo::create(0.15f, 100); };
  // Each chain's call stops the node it was built for, so neither chain can end the other.
  const MakePart stop = [](zivo::Node* node) {
    return zivo::CallFunc::create([node] { node->stopAllActions(); });
  };
  const std::vector<float> sixtyPerSecond(100, kFrame);
  const Case cases[] = {
      {"a repeated move, turn and move", false, true, {move, turn, back}, sixtyPerSecond, -1},
      {"long frames over several parts and runs",
       false,
       true,
       {move, turn, back},
       {0.3f, 0.7f, 1.6f, 2.9f, kFrame, 0.25f},
       -1},
      {"a part of no duration, frames ending on parts",
       false,
       true,
       {grow, jump, fade, move},
       {0.2f, 0.15f, kFrame, 0.5f, 0.85f, 0.9f, 3.7f},
       -1},
      {"a call stopping the chain from inside", false, true, {move, stop, turn}, sixtyPerSecond, -1},
      {"stopped from outside mid-run", false, true, {move, turn, back}, sixtyPerSecond, 40},
      {"a sequence of its own", false, false, {grow, turn, fade, jump, move}, sixtyPerSecond, -1},
      {"a repeated spawn", true, true, {move, turn, fade}, {kFrame, 0.3f, 0.6f, kFrame, 1.1f}, -1},
  };
  m_other = zivo::Node::create();
  m_scene->addChild(m_other);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both nodes must start from equal values, or the exact comparison would report what an
    // earlier case left behind.
    for (zivo::Node* node : {m_node, m_other}) {
      node->stopAllActions();
      node->setPosition(Vec2(0, 0));
      node->setRotation(0);
      node->setScale(1);
      node->setOpacity(255);
    }
    const Chain direct = build(c, m_node, false);
    const Chain eased = build(c, m_other, true);
    m_node->runAction(direct.top);
    m_other->runAction(eased.top);
    for (size_t frame = 0; frame < c.frames.size(); ++frame) {
      SCOPED_TRACE(frame);
      // The loop goes on after the stop, so the remaining frames check that both nodes stay equal
      // once their chains are gone.
      if (static_cast<int>(frame) == c.stopAfter) {
        m_node->stopAction(direct.top);
        m_other->stopAction(eased.top);
      }
      step(1, c.frames[frame]);
      expectSame(direct, eased);
    }
    direct.top->release();
    eased.top->release();
  }
}

// In the first half a call clears the node while its sequence is being stepped, and the call after
// it must not run. In the second half the delay ends in the third frame, the call takes the node
// out of the scene, and the move behind it must not go on with a node that has left.
TEST_F(ActionTest, ACallMayStopItsOwnSequenceOrRemoveItsNode) {
  bool reachedAfterStop = false;
  m_node->runAction(zivo::Sequence::create(zivo::CallFunc::create([this] { m_node->stopAllActions(); }),
                                           zivo::CallFunc::create([&] { reachedAfterStop = true; })));
  step(2);
  EXPECT_FALSE(reachedAfterStop);

  // Once the first frame has emptied the autorelease pool, the scene's reference is the one
  // keeping this node, so its own action removes that reference.
  zivo::Node* doomed = zivo::Node::create();
  m_scene->addChild(doomed);
  doomed->runAction(zivo::Sequence::create(zivo::DelayTime::create(0.05f),
                                           zivo::CallFunc::create([doomed] { doomed->removeFromParent(); }),
                                           zivo::MoveBy::create(1, Vec2(5, 5))));
  step(5);
  EXPECT_EQ(m_scene->getChildrenCount(), 1u);
}

TEST_F(ActionTest, ActionsOfANodeOffStageWaitUntilItIsOnStage) {
  zivo::Node* waiting = zivo::Node::create();
  waiting->runAction(zivo::MoveTo::create(0.5f, Vec2(100, 0)));
  m_scene->addChild(waiting);
  m_scene->removeChild(waiting, false);
  // With the scene's reference gone, the node would not outlive the end of the next frame without
  // this one. It can be given up again once the scene holds the node.
  waiting->retain();
  step(60);
  EXPECT_EQ(waiting->getPositionX(), 0);
  m_scene->addChild(waiting);
  waiting->release();
  step(15);
  EXPECT_NEAR(waiting->getPositionX(), 50, 1e-3);
}

// The three channels cover a rise, a constant and a fall, and all meet at 100 halfway. The bar
// starts at 20, so half of its way to 100 is 60.
TEST_F(ActionTest, TintAndProgressFollowTheProgress) {
  m_node->setColor(zivo::Color3B(0, 100, 200));
  m_node->runAction(zivo::TintTo::create(0.5f, 200, 100, 0));
  zivo::ProgressTimer* bar = zivo::ProgressTimer::create(zivo::Sprite::create());
  m_scene->addChild(bar);
  bar->runAction(zivo::ProgressFromTo::create(0.5f, 20, 100));
  step(15);
  EXPECT_EQ(m_node->getColor(), zivo::Color3B(100, 100, 100));
  EXPECT_NEAR(bar->getPercentage(), 60, 1e-3);
  step(15);
  EXPECT_EQ(m_node->getColor(), zivo::Color3B(200, 100, 0));
  EXPECT_EQ(bar->getPercentage(), 100);
}

// The ends are compared exactly, as an eased action could otherwise start with a jump or stop
// short of its target. Halfway, easing in lags behind linear, easing out is ahead and the combined
// curve crosses it; the instant type still gives 0 at 0.99.
TEST_F(ActionTest, EveryEasingCurveStartsAtZeroAndEndsAtOne) {
  for (int type = zivo::E_EASE_LINEAR; type <= zivo::E_EASE_BOUNCE_IN_OUT; ++type) {
    SCOPED_TRACE(type);
    auto easing = static_cast<zivo::EasingType>(type);
    EXPECT_EQ(zivo::ease(easing, 0), 0);
    EXPECT_EQ(zivo::ease(easing, 1), 1);
  }
  EXPECT_LT(zivo::ease(zivo::E_EASE_IN, 0.5f), 0.5f);
  EXPECT_GT(zivo::ease(zivo::E_EASE_OUT, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(zivo::ease(zivo::E_EASE_IN_OUT, 0.5f), 0.5f);
  EXPECT_EQ(zivo::ease(zivo::E_EASE_INSTANT, 0.99f), 0);
}

}  // namespace
