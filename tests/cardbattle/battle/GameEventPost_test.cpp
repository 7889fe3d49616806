/*
 * Checks how events reach the single global sink and when they are destroyed. A post takes over
 * the event, shows it to the sink if one is set, and destroys it before returning, so the sinks
 * here copy what they need during the call. The later tests send card effects with target lists of
 * different lengths and container types, and also post from inside a delivery, to show that no
 * post disturbs the targets of another.
 */
#include "cardbattle/battle/GameEventPost.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <list>
#include <vector>

#include "cardbattle/battle/BattleQueue.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/Delegate.h"
#include "cardbattle/battle/GameEventEffect.h"

using namespace cardbattle;

namespace {

// Counted by the destructor, because the event is gone after the post and cannot be asked. The
// test sets it back to 0 first.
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
    // Records the count at the first delivery only; -1 means nothing has been seen yet.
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
  // The sink is a local and the global keeps a bare pointer to it, so it must be cleared before
  // the test ends. Otherwise a later post would call a destroyed object.
  GameCommon::pEvent = nullptr;
  EXPECT_EQ(sink.seen, (std::vector<int>{5, 12}));
  // One event was destroyed before the sink was set. A 2 here would mean the second had died
  // before delivery.
  EXPECT_EQ(sink.destroyedWhenSeen, 1) << "the event the sink sees is still alive";
  EXPECT_EQ(g_destroyed, 2);
  GameCommon::GameEventPost(nullptr);
}

// Distinct card pointers that are never dereferenced.
Card* CardAt(int i) {
  // The array is static so that an index gives the same address at each call; valid indexes are 0
  // to 7.
  static int slots[8];
  return reinterpret_cast<Card*>(&slots[i]);
}

// Every event as the sink saw it while the post ran.
class EffectRecorder : public Delegate {
 public:
  struct Seen {
    int type;
    Card* source;
    std::vector<Card*> targets;
    int value;
    bool operator==(const Seen& o) const {
      return type == o.type && source == o.source && targets == o.targets && value == o.value;
    }
  };
  void operator()(GameEvent* event) override {
    auto* effect = dynamic_cast<GameEventEffect*>(event);
    ASSERT_NE(effect, nullptr);
    seen.push_back({effect->m_type,
                    effect->m_source,
                    {effect->m_targets.begin(), effect->m_targets.end()},
                    effect->m_value});
    // Called after the event is recorded, so a nested post appears behind the one that caused it.
    if (onEvent) onEvent(*effect);
  }
  std::vector<Seen> seen;
  std::function<void(GameEventEffect&)> onEvent;
};

// Long lists are followed by shorter and empty ones, so a target left over from an earlier post
// would show up. Where no value is passed, -1 is expected.
TEST(GameEventEffectPost, EachPostCarriesExactlyItsOwnTargetsWhateverTheOnesBefore) {
  EffectRecorder sink;
  GameCommon::pEvent = &sink;
  Card* a = CardAt(0);
  Card* b = CardAt(1);
  Card* c = CardAt(2);
  GameEventEffect::Post(17, a, std::vector<Card*>{a, b, c});
  GameEventEffect::Post(12, nullptr, {b});
  GameEventEffect::Post(5, nullptr);
  GameEventEffect::Post(41, nullptr, std::list<Card*>{c, a});
  GameEventEffect::Post(550, b, std::deque<Card*>{a, b, c, a}, 6);
  // A null target is kept as an entry of its own, not dropped.
  GameEventEffect::Post(11, a, {nullptr, c});
  // The battle's own lists, posted in one call.
  GameEventEffect::Post(20, c, CardList{b, c});
  BattleQueue<Card*> queue;
  for (Card* card : {a, a, b, c, a, b}) queue.push_back(card);
  // Six cards less the one taken leave five, so the post must begin at the queue's current front.
  queue.pop_front();
  GameEventEffect::Post(21, nullptr, queue, 2);
  GameEventEffect::Post(22, nullptr, CardList{c});
  GameEventEffect::Post(23, nullptr, CardList{});
  GameCommon::pEvent = nullptr;
  using Seen = EffectRecorder::Seen;
  EXPECT_EQ(sink.seen, (std::vector<Seen>{{17, a, {a, b, c}, -1},
                                          {12, nullptr, {b}, -1},
                                          {5, nullptr, {}, -1},
                                          {41, nullptr, {c, a}, -1},
                                          {550, b, {a, b, c, a}, 6},
                                          {11, a, {nullptr, c}, -1},
                                          {20, c, {b, c}, -1},
                                          {21, nullptr, {a, b, c, a, b}, 2},
                                          {22, nullptr, {c}, -1},
                                          {23, nullptr, {}, -1}}));
}

TEST(GameEventEffectPost, APostFromInsideTheSinkLeavesTheEventBeingDeliveredIntact) {
  EffectRecorder sink;
  Card* a = CardAt(0);
  Card* b = CardAt(1);
  std::vector<Card*> outerAfterNested;
  sink.onEvent = [&](GameEventEffect& event) {
    // The nested post comes back through this same callback; without this test it would post again
    // without end.
    if (event.m_type != 13) return;
    // Three targets against the outer event's two: if both shared storage, the outer list read on
    // the next line would have changed.
    GameEventEffect::Post(14, b, {b, b, b});
    outerAfterNested.assign(event.m_targets.begin(), event.m_targets.end());
  };
  GameCommon::pEvent = &sink;
  GameEventEffect::Post(13, a, {a, b});
  GameEventEffect::Post(12, nullptr, {a});
  GameCommon::pEvent = nullptr;
  ASSERT_EQ(sink.seen.size(), 3u);
  EXPECT_EQ(sink.seen[1].type, 14);
  EXPECT_EQ(sink.seen[1].targets, (std::vector<Card*>{b, b, b}));
  EXPECT_EQ(outerAfterNested, (std::vector<Card*>{a, b}));
  EXPECT_EQ(sink.seen[2].targets, (std::vector<Card*>{a}));
}

}  // namespace
