#include "cardbattle/battle/GameEventPost.h"

#include <gtest/gtest.h>

#include "cardbattle/battle/Delegate.h"
#include "cardbattle/battle/GameEventEffect.h"

using namespace cardbattle;

namespace {

int g_destroyed = 0;

class CountedEvent : public GameEvent {
 public:
  CountedEvent() : GameEvent(5, -1) {}
  ~CountedEvent() override { ++g_destroyed; }
};

class Sink : public Delegate {
 public:
  void operator()(GameEvent* event) override {
    seen.push_back(event->m_type);
    if (destroyedWhenSeen < 0) destroyedWhenSeen = g_destroyed;
  }
  std::vector<int> seen;
  int destroyedWhenSeen = -1;
};

TEST(GameEventPost, TheSinkSeesTheEventBeforeItIsDestroyed) {
  g_destroyed = 0;
  GameCommon::GameEventPost(new CountedEvent());
  EXPECT_EQ(g_destroyed, 1) << "without a sink the event is just destroyed";

  Sink sink;
  GameCommon::pEvent = &sink;
  GameCommon::GameEventPost(new CountedEvent());
  GameEventEffect::Post(12, nullptr, {nullptr}, 3);
  GameCommon::pEvent = nullptr;
  EXPECT_EQ(sink.seen, (std::vector<int>{5, 12}));
  EXPECT_EQ(sink.destroyedWhenSeen, 1) << "the event the sink sees is still alive";
  EXPECT_EQ(g_destroyed, 2);
  GameCommon::GameEventPost(nullptr);
}

}  // namespace
