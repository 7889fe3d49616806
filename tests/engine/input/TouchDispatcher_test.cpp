/*
 * Checks the order in which touches and keys reach layers, and which layers follow a touch to its
 * end. Probe layers register with a priority, a swallow flag and a fixed answer to the claim, and
 * write each call to one shared journal. A test builds a stack of them on a running scene, sends
 * touches or keys, and compares the journal with the expected lines. Because the journal is
 * shared, it shows the order between layers as well as the calls themselves.
 */
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using zivo::Touch;
using zivo::Vec2;

// A layer that registers as a targeted delegate and writes what it receives to a journal.
class ProbeLayer : public zivo::Layer {
 public:
  static int s_alive;

  static ProbeLayer* create(const std::string& name, int priority, bool swallows, bool claims,
                            std::vector<std::string>* journal) {
    auto* layer = new ProbeLayer(name, priority, swallows, claims, journal);
    layer->init();
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
  }
  ~ProbeLayer() override { --s_alive; }

  // Replaces the layer's own registration so that each probe enters the dispatcher with the
  // priority and swallow flag its test chose.
  void registerWithTouchDispatcher() override {
    zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, m_swallows);
  }
  // The answer decides whether this layer gets the rest of the touch. The member is read after the
  // hook has run, so a layer that removes itself in the hook must stay alive until this call
  // returns.
  bool touchBegan(Touch*) override {
    m_journal->push_back(m_name + " began");
    if (onBegan) onBegan();
    return m_claims;
  }
  void touchMoved(Touch*) override { m_journal->push_back(m_name + " moved"); }
  void touchEnded(Touch*) override { m_journal->push_back(m_name + " ended"); }
  void touchCancelled(Touch*) override { m_journal->push_back(m_name + " cancelled"); }
  void keyBackClicked() override {
    m_journal->push_back(m_name + " back");
    if (onBegan) onBegan();
  }
  void keyMenuClicked() override { m_journal->push_back(m_name + " menu"); }

  // Optional hook, run by both the touch-began and the back-key handler after their journal entry,
  // so the entry is there even if the hook removes the layer.
  std::function<void()> onBegan;

 private:
  ProbeLayer(std::string name, int priority, bool swallows, bool claims, std::vector<std::string>* journal)
      : m_name(std::move(name)),
        m_priority(priority),
        m_swallows(swallows),
        m_claims(claims),
        m_journal(journal) {
    ++s_alive;
  }
  std::string m_name;
  int m_priority;
  bool m_swallows;
  bool m_claims;
  std::vector<std::string>* m_journal;
};
int ProbeLayer::s_alive = 0;

// A layer that takes every touch as a standard delegate.
class StandardLayer : public zivo::Layer {
 public:
  explicit StandardLayer(std::vector<std::string>* journal) : m_journal(journal) {}
  void touchesBegan(const zivo::TouchList& touches) override {
    // The entry carries the number of touches handed over in one call. Later phases are not
    // recorded, so a standard layer leaves just this line in the journal.
    m_journal->push_back("standard began " + std::to_string(touches.size()));
  }

 private:
  std::vector<std::string>* m_journal;
};

class TouchDispatcherTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ProbeLayer::s_alive = 0;
    m_scene = runScene();
  }
  // The journal belongs to the fixture and the layers keep a plain pointer to it, so it has to
  // outlive them.
  ProbeLayer* add(const std::string& name, int priority, bool swallows, bool claims) {
    ProbeLayer* layer = ProbeLayer::create(name, priority, swallows, claims, &m_journal);
    m_scene->addChild(layer);
    return layer;
  }
  zivo::Scene* m_scene = nullptr;
  std::vector<std::string> m_journal;
};

struct StackCase {
  const char* name;
  bool popupClaims, popupSwallows, fieldClaims;
  std::vector<std::string> journal;
};

TEST_F(TouchDispatcherTest, LowerPrioritiesAreServedFirstAndASwallowedTouchGoesNoFurther) {
  // Swallowing takes effect only together with a claim: in the last two cases the pop-up has the
  // flag set but refuses the touch, and the layers below still hear it. A layer that refuses gets
  // no ended call.
  const StackCase cases[] = {
      {"the pop-up takes it", true, true, true, {"popup began", "popup ended"}},
      {"the pop-up shares it",
       true,
       false,
       true,
       {"popup began", "field began", "screen began", "popup ended", "field ended", "screen ended"}},
      {"the pop-up lets it pass",
       false,
       true,
       true,
       {"popup began", "field began", "screen began", "field ended", "screen ended"}},
      {"nobody below claims",
       false,
       true,
       false,
       {"popup began", "field began", "screen began", "screen ended"}},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_scene->removeAllChildren();
    m_journal.clear();
    // The screen is added first but served last, since -500 and -128 come before 0. This shows
    // that priority, not the order of adding, decides.
    add("screen", 0, false, true);
    add("popup", -500, c.popupSwallows, c.popupClaims);
    add("field", -128, false, c.fieldClaims);
    tap(Vec2(100, 100));
    EXPECT_EQ(m_journal, c.journal);
  }
}

TEST_F(TouchDispatcherTest, OnlyTheDelegatesThatClaimedATouchFollowIt) {
  add("taker", -1, false, true);
  add("refuser", 0, false, false);
  touchDown(Vec2(1, 1));
  touchMove(Vec2(2, 2));
  touchCancel(Vec2(2, 2));
  // The cancel has already closed the touch, so this move reaches nobody, not even the layer that
  // claimed it.
  touchMove(Vec2(3, 3));
  EXPECT_EQ(m_journal,
            (std::vector<std::string>{"taker began", "refuser began", "taker moved", "taker cancelled"}));
}

TEST_F(TouchDispatcherTest, ADelegateMayRemoveItselfFromInsideItsHandler) {
  ProbeLayer* dying = add("dying", -10, true, true);
  add("below", 0, false, true);
  dying->onBegan = [dying] { dying->removeFromParent(); };
  step();
  touchDown(Vec2(5, 5));
  // The layer is destroyed within the touch down, leaving one alive. It had claimed and swallowed
  // the touch, so the layer below hears nothing of it and begins with the next tap.
  EXPECT_EQ(ProbeLayer::s_alive, 1);
  touchUp(Vec2(5, 5));
  tap(Vec2(5, 5));
  EXPECT_EQ(m_journal, (std::vector<std::string>{"dying began", "below began", "below ended"}));
}

TEST_F(TouchDispatcherTest, ADelegateAddedDuringADispatchFirstHearsTheNextTouch) {
  ProbeLayer* first = add("first", 0, false, true);
  first->onBegan = [this, first] {
    first->onBegan = nullptr;
    add("newcomer", -1, false, true);
  };
  // The newcomer joins during this tap and hears none of it, not even the end. In the second tap
  // its priority of -1 puts it ahead of the first layer.
  tap(Vec2(5, 5));
  tap(Vec2(5, 5));
  EXPECT_EQ(m_journal, (std::vector<std::string>{"first began", "first ended", "newcomer began",
                                                 "first began", "newcomer ended", "first ended"}));
}

TEST_F(TouchDispatcherTest, StandardDelegatesGetTheTouchesNoTargetedDelegateSwallowed) {
  auto* standard = new StandardLayer(&m_journal);
  standard->init();
  standard->setTouchEnabled(true);
  m_scene->addChild(standard);
  standard->release();
  // This pop-up refuses the touch, so its swallow flag has no effect and the standard layer
  // receives one touch. The modal layer below claims its touch and keeps it from the standard
  // layer.
  ProbeLayer* popup = add("popup", -500, true, false);
  tap(Vec2(1, 1));
  m_scene->removeChild(popup);
  add("modal", -500, true, true);
  tap(Vec2(1, 1));
  EXPECT_EQ(m_journal,
            (std::vector<std::string>{"popup began", "standard began 1", "modal began", "modal ended"}));
}

TEST_F(TouchDispatcherTest, ALayerListensOnlyWhileOnStage) {
  ProbeLayer* layer = add("layer", 0, true, true);
  // Without this reference, taking the layer off the scene could destroy it before it is added
  // again.
  layer->retain();
  m_scene->removeChild(layer, false);
  // Nobody hears this tap, so the journal holds a single began and ended pair, from the tap after
  // the layer has returned.
  tap(Vec2(1, 1));
  m_scene->addChild(layer);
  layer->release();
  tap(Vec2(1, 1));
  EXPECT_EQ(m_journal, (std::vector<std::string>{"layer began", "layer ended"}));
}

TEST_F(TouchDispatcherTest, KeysReachEveryKeypadLayerAndOneMayLeaveDuringTheKey) {
  ProbeLayer* first = add("first", 0, false, false);
  ProbeLayer* second = add("second", 0, false, false);
  first->setKeypadEnabled(true);
  second->setKeypadEnabled(true);
  // The first layer leaves while the back key is being delivered. The second must still get that
  // key, and the menu key then reaches the second alone.
  first->onBegan = [first] { first->removeFromParent(); };
  pressBack();
  pressMenu();
  EXPECT_EQ(m_journal, (std::vector<std::string>{"first back", "second back", "second menu"}));
}

}  // namespace
