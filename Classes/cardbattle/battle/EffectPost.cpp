#include "cardbattle/battle/EffectPost.h"

#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/battle/GameEventPost.h"

namespace cardbattle {

namespace {

// The reused record (main thread only, as the sink is).
struct ReusedRecord {
  GameEventEffect event{-1, nullptr, {}, -1};
  std::list<Card*> spare;
  bool busy = false;
};

ReusedRecord g_record;

ReusedRecord& Record() { return g_record; }

}  // namespace

EffectPost::EffectPost(int type, Card* source, int value) {
  ReusedRecord& record = Record();
  m_reused = !record.busy;
  if (m_reused) {
    record.busy = true;
    m_event = &record.event;
    m_event->m_type = type;
    m_event->m_value = value;
    m_event->m_source = source;
  } else {
    m_event = new GameEventEffect(type, source, {}, value);
  }
  m_next = m_event->m_targets.begin();
}

EffectPost::~EffectPost() {
  if (!m_reused) {
    if (!m_sent) delete m_event;
    return;
  }
  ReusedRecord& record = Record();
  std::list<Card*>& targets = m_event->m_targets;
  if (!m_sent) record.spare.splice(record.spare.begin(), targets, m_next, targets.end());
  record.busy = false;
}

void EffectPost::AddTarget(Card* card) {
  if (!m_reused) {
    m_event->m_targets.push_back(card);
    return;
  }
  std::list<Card*>& targets = m_event->m_targets;
  if (m_next == targets.end()) {
    std::list<Card*>& spare = Record().spare;
    if (spare.empty()) {
      targets.push_back(card);
    } else {
      targets.splice(targets.end(), spare, spare.begin());
      targets.back() = card;
    }
    return;
  }
  *m_next = card;
  ++m_next;
}

void EffectPost::Send() {
  if (m_sent) return;
  m_sent = true;
  if (!m_reused) {
    GameCommon::GameEventPost(m_event);
    return;
  }
  std::list<Card*>& targets = m_event->m_targets;
  Record().spare.splice(Record().spare.begin(), targets, m_next, targets.end());
  GameCommon::GameEventPost(*m_event);
}

void EffectPost::Post(int type, Card* source, Card* const* targets, size_t count, int value) {
  ReusedRecord& record = Record();
  if (record.busy) {
    GameCommon::GameEventPost(
        new GameEventEffect(type, source, std::list<Card*>(targets, targets + count), value));
    return;
  }
  // The same as building an EffectPost and adding each target, in one pass: most posts have one target or
  // none.
  struct Release {
    ReusedRecord& record;
    ~Release() { record.busy = false; }
  } release{record};
  record.busy = true;
  GameEventEffect& event = record.event;
  event.m_type = type;
  event.m_value = value;
  event.m_source = source;
  std::list<Card*>& list = event.m_targets;
  auto node = list.begin();
  size_t i = 0;
  for (; i < count && node != list.end(); ++i, ++node) *node = targets[i];
  if (node != list.end()) record.spare.splice(record.spare.begin(), list, node, list.end());
  for (; i < count; ++i) {
    if (record.spare.empty()) {
      list.push_back(targets[i]);
    } else {
      list.splice(list.end(), record.spare, record.spare.begin());
      list.back() = targets[i];
    }
  }
  GameCommon::GameEventPost(event);
}

}  // namespace cardbattle
