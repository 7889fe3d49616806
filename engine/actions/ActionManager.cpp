/*
 * Steps all running actions from one flat array, m_running, where the entries of a node stand side
 * by side; m_targets holds each node's range and m_index finds it. Steps and stops may add or
 * remove actions, so new entries wait in m_added and dropped ones are only flagged. settle()
 * places and collects them once no update or removal is under way.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace zivo {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() { removeAllActions(); }

namespace {

// The first `lines` lines of an object. The address may be null or stale: it is only computed, as a number.
template <int lines>
inline void prefetchLines(const void* object) {
  const uintptr_t address = reinterpret_cast<uintptr_t>(object);
  for (int line = 0; line < lines; ++line) {
    // Steps by 64 bytes: three lines are offsets 0, 64 and 128. A prefetch of an invalid address
    // does not fault.
    __builtin_prefetch(reinterpret_cast<const void*>(address + line * 64));
  }
}

}  // namespace

ptrdiff_t ActionManager::find(const Node* target) const {
  auto it = m_index.find(target);
  return it == m_index.end() ? -1 : static_cast<ptrdiff_t>(it->second);
}

// Visits a node's entries in m_running, then its waiting ones in m_added, until visit returns
// true. Self lets const and non-const callers share the body. Entries are reached by index, as a
// visit may stop an action that adds others and so makes m_added move.
template <class Self, class Visit>
void ActionManager::forEachEntry(Self& self, size_t record, Visit visit) {
  const size_t first = self.m_targets[record].first;
  const size_t end = first + self.m_targets[record].count;
  for (size_t i = first; i < end; ++i) {
    if (visit(self.m_running[i])) return;
  }
  const Node* target = self.m_targets[record].target;
  // Read once, so that the loop ends even if each visited action adds another when it stops.
  const size_t added = self.m_added.size();
  for (size_t i = 0; i < added; ++i) {
    if (self.m_added[i].target == target && visit(self.m_added[i])) return;
  }
}

// Searches the entries of all nodes, since an action has one target at a time. Removed entries do
// not count, so a dropped action can be added again before its old entry is collected.
bool ActionManager::isRunning(const Action* action) const {
  for (const std::vector<Entry>* entries : {&m_running, &m_added}) {
    for (const Entry& entry : *entries) {
      if (entry.action == action && !entry.removed()) return true;
    }
  }
  return false;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  if (isRunning(action)) {
    log("ActionManager: refused an action that is already running");
    return;
  }
  if (find(target) < 0) {
    // A new node's range is empty and begins at the end of m_running until placeAdded() fills it.
    m_index[target] = m_targets.size();
    m_targets.push_back({target, static_cast<uint32_t>(m_running.size()), 0, paused});
  }
  // The pause state belongs to the whole node: adding an action with paused false also resumes the
  // node's earlier actions.
  setPaused(target, paused);
  action->retain();
  auto* repeat = dynamic_cast<RepeatForever*>(action);
  // Stored before the action starts, so that a lookup or removal from inside startWithTarget()
  // already finds it.
  m_added.push_back({action, target, action->getSteppedInner(), paused ? Entry::kPaused : uint8_t{0},
                     repeat && repeat->getInnerSequence()});
  action->startWithTarget(target);
  settle();
}

// Flags the entry before stopping the action, so that a stop() that leads back here returns at
// once and the reference is released only once. The action being stepped must outlive its own
// step, so its release is left to endStep().
void ActionManager::drop(Entry& entry) {
  if (entry.removed()) return;
  entry.idle |= Entry::kRemoved;
  m_dirty = true;
  Action* action = entry.action;
  action->stop();
  if (&entry != m_stepping) action->release();
}

void ActionManager::removeAction(Action* action) {
  // A count, not a flag: stop() may lead to another removal, and only the outermost one may
  // settle, because the loops rely on entries keeping their indices.
  ++m_removing;
  for (std::vector<Entry>* entries : {&m_running, &m_added}) {
    const size_t count = entries->size();
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = (*entries)[i];
      if (entry.action == action && !entry.removed()) {
        drop(entry);
        break;
      }
    }
  }
  --m_removing;
  settle();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  ++m_removing;
  const ptrdiff_t record = find(target);
  if (record >= 0) {
    forEachEntry(*this, static_cast<size_t>(record), [&](Entry& entry) {
      if (entry.removed() || entry.action->getTag() != tag) return false;
      drop(entry);
      return true;
    });
  }
  --m_removing;
  settle();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  ++m_removing;
  const ptrdiff_t record = find(target);
  if (record >= 0) {
    forEachEntry(*this, static_cast<size_t>(record), [&](Entry& entry) {
      if (!entry.removed() && entry.action->getTag() == tag) drop(entry);
      return false;
    });
  }
  --m_removing;
  settle();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  ++m_removing;
  const ptrdiff_t record = find(target);
  if (record >= 0) {
    forEachEntry(*this, static_cast<size_t>(record), [&](Entry& entry) {
      drop(entry);
      return false;
    });
  }
  --m_removing;
  settle();
}

void ActionManager::removeAllActions() {
  ++m_removing;
  // Nodes that get their first action while others are being stopped come after this count and
  // keep it.
  const size_t targets = m_targets.size();
  for (size_t record = 0; record < targets; ++record) {
    forEachEntry(*this, record, [&](Entry& entry) {
      drop(entry);
      return false;
    });
  }
  --m_removing;
  settle();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Action* found = nullptr;
  const ptrdiff_t record = find(target);
  if (record >= 0) {
    forEachEntry(*this, static_cast<size_t>(record), [&](const Entry& entry) {
      if (entry.removed() || entry.action->getTag() != tag) return false;
      found = entry.action;
      return true;
    });
  }
  return found;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  unsigned count = 0;
  const ptrdiff_t record = find(target);
  if (record >= 0) {
    forEachEntry(*this, static_cast<size_t>(record), [&](const Entry& entry) {
      // Paused actions count as running.
      count += entry.removed() ? 0 : 1;
      return false;
    });
  }
  return count;
}

// Reaches waiting entries as well as placed ones. A node without actions has no record, so pausing
// it leaves no trace for actions added later.
void ActionManager::setPaused(const Node* target, bool paused) {
  const ptrdiff_t record = find(target);
  if (record < 0) return;
  m_targets[static_cast<size_t>(record)].paused = paused;
  forEachEntry(*this, static_cast<size_t>(record), [&](Entry& entry) {
    entry.setPaused(paused);
    return false;
  });
}

void ActionManager::pauseTarget(const Node* target) { setPaused(target, true); }

void ActionManager::resumeTarget(const Node* target) { setPaused(target, false); }

template <class Stepped>
void ActionManager::endStep(Stepped& action, Entry& entry) {
  if (!entry.removed() && action.isDone()) drop(entry);
  // Dropped during the step or now: the manager's reference, kept until here.
  if (entry.removed()) action.release();
}

inline __attribute__((always_inline)) void ActionManager::step(Entry& entry, Node*& held, float dt) {
  // Covers paused and removed entries alike, before the node is touched: a removed entry's node
  // may be gone.
  if (entry.idle) return;
  // Before the last node is released: its destructor may drop entries, this one too.
  m_stepping = &entry;
  // Keeps the node alive while its actions step, even if one of them lets go of it. As a node's
  // entries are adjacent, one retain serves them all.
  if (entry.target != held) {
    if (held) held->release();
    held = entry.target;
    held->retain();
  }
  Action* action = entry.action;
  // addAction() has already found out the type, so the casts need no check at run time.
  if (entry.repeatsSequence) {
    auto& repeat = *static_cast<RepeatForever*>(action);
    repeat.stepSequence(*static_cast<Sequence*>(entry.inner), dt);
    endStep(repeat, entry);
  } else {
    action->step(dt);
    endStep(*action, entry);
  }
}

void ActionManager::update(float dt) {
  m_updating = true;
  // Nothing is placed or collected during the update, so the entries stay where they are. An entry may
  // outlive its node until it is collected, so the node is only touched (retained) once one of its actions
  // steps: its address is fetched ahead, never followed. Fetched: of an action, its first three lines (what
  // a step through its virtual call reads); of a node, its first two (reference count, flags, position and
  // rotation); of the inner action, its first three (a sequence's timing and parts).
  Node* held = nullptr;
  Entry* entry = m_running.data();
  Entry* const end = entry + m_running.size();
  // The last kLookAhead entries have nothing that far ahead to fetch and go through the second
  // loop; with no more entries than that, the first loop does not run.
  Entry* const lastFetching = end - std::min(m_running.size(), kLookAhead);
  for (; entry != lastFetching; ++entry) {
    const Entry& ahead = entry[kLookAhead];
    prefetchLines<3>(ahead.action);
    prefetchLines<2>(ahead.target);
    prefetchLines<3>(ahead.inner);
    step(*entry, held, dt);
  }
  for (; entry != end; ++entry) step(*entry, held, dt);
  // Cleared before the last node is released: if its destructor drops the entry stepped last,
  // drop() must release the action itself, as no endStep() follows.
  m_stepping = nullptr;
  if (held) held->release();
  m_updating = false;
  settle();
}

void ActionManager::settle() {
  if (m_updating || m_removing > 0) return;
  // Placing comes first: collect() erases records without entries in m_running, and a new node's
  // record looks like that until its action is placed.
  placeAdded();
  if (m_dirty) collect();
}

void ActionManager::placeAdded() {
  for (size_t a = 0; a < m_added.size(); ++a) {
    const size_t record = m_index[m_added[a].target];
    TargetRecord& into = m_targets[record];
    // With ranges A at 0 to 1 and B at 2, an action for A goes in at index 2, A's count becomes 3
    // and B's first moves to 3.
    m_running.insert(m_running.begin() + into.first + into.count, m_added[a]);
    ++into.count;
    for (size_t later = record + 1; later < m_targets.size(); ++later) ++m_targets[later].first;
  }
  m_added.clear();
}

// Closes the gaps in one pass, keeping the order of nodes and entries; write never overtakes the
// entry being read. If A has entries 0 and 1, B has entry 2 and entry 0 is removed, A keeps one
// entry at 0 and B's first becomes 1. The actions were released earlier, so no outside code runs
// here.
void ActionManager::collect() {
  m_dirty = false;
  size_t write = 0;
  size_t kept = 0;
  for (size_t r = 0; r < m_targets.size(); ++r) {
    TargetRecord record = m_targets[r];
    const size_t end = record.first + record.count;
    const size_t first = write;
    for (size_t i = record.first; i < end; ++i) {
      if (!m_running[i].removed()) m_running[write++] = m_running[i];
    }
    if (write == first) {
      m_index.erase(record.target);
      continue;
    }
    record.first = static_cast<uint32_t>(first);
    record.count = static_cast<uint32_t>(write - first);
    // Records after an erased one move down, and the index must follow them.
    if (kept != r) m_index[record.target] = kept;
    m_targets[kept++] = record;
  }
  m_running.resize(write);
  m_targets.resize(kept);
}

}  // namespace zivo
