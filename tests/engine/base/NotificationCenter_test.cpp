/*
 * Posts notifications by name through the shared center and compares the order in which observers
 * log their calls. The first test covers filtering by name and sender, the second changes the list
 * of observers from inside a handler. The fixture owns the observer nodes and unregisters them
 * before freeing them.
 */
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

using zivo::NotificationCenter;

class NotificationCenterTest : public testsupport::EngineTest {
 protected:
  NotificationCenter& center() { return NotificationCenter::getInstance(); }
  // The extra reference keeps the observer valid until TearDown, whether or not the autorelease
  // pool has been emptied.
  zivo::Node* makeObserver() {
    zivo::Node* node = zivo::Node::create();
    node->retain();
    m_nodes.push_back(node);
    return node;
  }
  // The center is reached through getInstance(), not owned by the fixture, and the handlers
  // capture the fixture or a test's locals. They have to be removed before those go away, and
  // before the node used as their key is released.
  void TearDown() override {
    for (zivo::Node* node : m_nodes) {
      center().removeAllObservers(node);
      node->release();
    }
    EngineTest::TearDown();
  }
  std::vector<std::string> m_calls;

 private:
  std::vector<zivo::Node*> m_nodes;
};

// An observer registered without an object hears every sender of its name.
TEST_F(NotificationCenterTest, ObserversReceiveTheirNameAndMatchingObjectOnly) {
  zivo::Ref* sender = zivo::String::create("sender");
  zivo::Ref* other = zivo::String::create("other");
  center().addObserver(
      makeObserver(), [this](zivo::Ref*) { m_calls.push_back("any"); }, "event_come_to_foreground");
  center().addObserver(
      makeObserver(), [this](zivo::Ref*) { m_calls.push_back("sender"); }, "event_come_to_foreground",
      sender);
  center().addObserver(
      makeObserver(), [this](zivo::Ref*) { m_calls.push_back("other name"); }, "other");

  center().postNotification("event_come_to_foreground", other);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"any"}));
  m_calls.clear();
  center().postNotification("event_come_to_foreground", sender);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"any", "sender"}));
}

// The handler of first runs before second has had its turn, so removing second silences it in the
// same post, while late has to wait for the next one.
TEST_F(NotificationCenterTest, ChangesDuringAPostTakeEffectAtOnceForRemovalsAndNextTimeForAdditions) {
  zivo::Node* first = makeObserver();
  zivo::Node* second = makeObserver();
  zivo::Node* late = makeObserver();
  center().addObserver(
      first,
      [&](zivo::Ref*) {
        m_calls.push_back("first");
        center().removeObserver(second, "tick");
        center().addObserver(
            late, [this](zivo::Ref*) { m_calls.push_back("late"); }, "tick");
      },
      "tick");
  center().addObserver(
      second, [this](zivo::Ref*) { m_calls.push_back("second"); }, "tick");

  center().postNotification("tick");
  EXPECT_EQ(m_calls, (std::vector<std::string>{"first"}));
  m_calls.clear();
  center().postNotification("tick");
  EXPECT_EQ(m_calls, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
