#include "cardbattle/battle/EffectPost.h"

#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/battle/GameEventPost.h"

namespace cardbattle {

namespace {

// The reused record (main thread only, as the sink is).
struct ReusedRecord {
  GameEventEffect event{-1, nullptr, {}, -1};
  bool busy = false;
};

ReusedRecord g_record;

}  // namespace

EffectPost::EffectPost(int type, Card* source, int value) {
  m_reused = !g_record.busy;
  if (m_reused) {
    g_record.busy = true;
    m_event = &g_record.event;
    m_event->m_type = type;
    m_event->m_value = value;
    m_event->m_source = source;
    m_event->m_targets.clear();
  } else {
    m_event = new GameEventEffect(type, source, {}, value);
  }
}

EffectPost::~EffectPost() {
  if (m_reused) {
    g_record.busy = false;
  } else if (!m_sent) {
    delete m_event;
  }
}

void EffectPost::AddTarget(Card* card) { m_event->m_targets.push_back(card); }

void EffectPost::Send() {
  if (m_sent) return;
  m_sent = true;
  if (m_reused) {
    GameCommon::GameEventPost(*m_event);
  } else {
    GameCommon::GameEventPost(m_event);
  }
}

void EffectPost::Post(int type, Card* source, Card* const* targets, size_t count, int value) {
  GameEventEffect& event = g_record.event;
  std::vector<Card*>& list = event.m_targets;
  // Most posts have one target or none and find the record free with room for one: filled without a loop, they
  // keep nothing across a call.
  if (count > 1 || g_record.busy || list.capacity() == 0) {
    PostApart(type, source, targets, count, value);
    return;
  }
  g_record.busy = true;
  event.m_type = type;
  event.m_value = value;
  event.m_source = source;
  list.clear();
  if (count == 1) list.push_back(targets[0]);
  GameCommon::GameEventPost(event);
  g_record.busy = false;
}

void EffectPost::PostApart(int type, Card* source, Card* const* targets, size_t count, int value) {
  if (g_record.busy) {
    GameCommon::GameEventPost(new GameEventEffect(type, source, {targets, targets + count}, value));
    return;
  }
  struct Release {
    ~Release() { g_record.busy = false; }
  } release;
  g_record.busy = true;
  GameEventEffect& event = g_record.event;
  event.m_type = type;
  event.m_value = value;
  event.m_source = source;
  // One by one: too few for a block copy to pay.
  std::vector<Card*>& list = event.m_targets;
  list.clear();
  for (size_t i = 0; i < count; ++i) list.push_back(targets[i]);
  GameCommon::GameEventPost(event);
}

}  // namespace cardbattle
