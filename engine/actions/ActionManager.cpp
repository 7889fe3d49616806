#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace zivo {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target) {
  auto it = m_index.find(target);
  return it == m_index.end() ? nullptr : &m_targets[it->second];
}

const ActionManager::TargetActions* ActionManager::find(const Node* target) const {
  auto it = m_index.find(target);
  return it == m_index.end() ? nullptr : &m_targets[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  for (const TargetActions& targetActions : m_targets) {
    for (const Entry& entry : targetActions.actions) {
      if (entry.action == action && !entry.removed) {
        log("ActionManager: refused an action that is already running");
        return;
      }
    }
  }
  TargetActions* actions = find(target);
  if (!actions) {
    m_index[target] = m_targets.size();
    m_targets.push_back(TargetActions{target, paused, {}});
    actions = &m_targets.back();
  }
  actions->paused = paused;
  action->retain();
  actions->actions.push_back({action, false, m_updating});
  m_freshAdded = m_freshAdded || m_updating;
  action->startWithTarget(target);
}

void ActionManager::drop(Entry& entry) {
  if (entry.removed) return;
  entry.removed = true;
  m_dirty = true;
  entry.action->stop();
  entry.action->release();
}

void ActionManager::removeAction(Action* action) {
  for (TargetActions& targetActions : m_targets) {
    for (Entry& entry : targetActions.actions) {
      if (entry.action == action && !entry.removed) {
        drop(entry);
        collect();
        return;
      }
    }
  }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  if (TargetActions* actions = find(target)) {
    for (Entry& entry : actions->actions) {
      if (!entry.removed && entry.action->getTag() == tag) {
        drop(entry);
        break;
      }
    }
  }
  collect();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  if (TargetActions* actions = find(target)) {
    for (Entry& entry : actions->actions) {
      if (!entry.removed && entry.action->getTag() == tag) drop(entry);
    }
  }
  collect();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  if (TargetActions* actions = find(target)) {
    for (Entry& entry : actions->actions) drop(entry);
  }
  collect();
}

void ActionManager::removeAllActions() {
  for (TargetActions& targetActions : m_targets) {
    for (Entry& entry : targetActions.actions) drop(entry);
  }
  collect();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (const TargetActions* actions = find(target)) {
    for (const Entry& entry : actions->actions) {
      if (!entry.removed && entry.action->getTag() == tag) return entry.action;
    }
  }
  return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  const TargetActions* actions = find(target);
  if (!actions) return 0;
  return static_cast<unsigned>(std::count_if(actions->actions.begin(), actions->actions.end(),
                                             [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(const Node* target) {
  if (TargetActions* actions = find(target)) actions->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (TargetActions* actions = find(target)) actions->paused = false;
}

// The records lie in a row, their actions and nodes apart, each a load from the one before: the lists are
// fetched kLookAhead targets before the actions and nodes they point at, which are fetched kLookAhead targets
// before they step. A node keeps what a step reads (reference count, position) in its first two lines; it
// may be gone already, so its address is only computed, never followed.
inline void ActionManager::prefetchAhead(size_t t, size_t count) const {
  if (t + 2 * kLookAhead < count) __builtin_prefetch(m_targets[t + 2 * kLookAhead].actions.data());
  if (t + kLookAhead < count) {
    const TargetActions& ahead = m_targets[t + kLookAhead];
    const char* node = reinterpret_cast<const char*>(ahead.target);
    __builtin_prefetch(node);
    __builtin_prefetch(node + 64);
    if (!ahead.actions.empty()) __builtin_prefetch(ahead.actions.front().action);
  }
}

void ActionManager::update(float dt) {
  m_updating = true;
  // Steps may add targets or actions, which moves the records: they are read again by their place after each
  // step. A record may outlive its node until it is collected, so the node is only touched (retained) once
  // one of its actions steps.
  const size_t targetCount = m_targets.size();
  for (size_t t = 0; t < targetCount; ++t) {
    prefetchAhead(t, targetCount);
    Node* target = nullptr;
    const size_t actionCount = m_targets[t].actions.size();
    for (size_t i = 0; i < actionCount; ++i) {
      const TargetActions& record = m_targets[t];
      if (record.paused) break;
      const Entry& entry = record.actions[i];
      if (entry.removed || entry.fresh) continue;
      if (!target) {
        target = record.target;
        target->retain();
      }
      Action* action = entry.action;
      action->retain();
      action->step(dt);
      Entry& after = m_targets[t].actions[i];
      if (!after.removed && action->isDone()) drop(after);
      action->release();
    }
    if (target) target->release();
  }
  m_updating = false;
  if (m_freshAdded) {
    m_freshAdded = false;
    for (TargetActions& actions : m_targets) {
      for (Entry& entry : actions.actions) entry.fresh = false;
    }
  }
  collect();
}

void ActionManager::collect() {
  if (m_updating || !m_dirty) return;
  m_dirty = false;
  for (TargetActions& actions : m_targets) {
    actions.actions.erase(std::remove_if(actions.actions.begin(), actions.actions.end(),
                                         [](const Entry& e) { return e.removed; }),
                          actions.actions.end());
  }
  size_t kept = 0;
  for (size_t t = 0; t < m_targets.size(); ++t) {
    if (m_targets[t].actions.empty()) {
      m_index.erase(m_targets[t].target);
      continue;
    }
    if (kept != t) {
      m_targets[kept] = std::move(m_targets[t]);
      m_index[m_targets[kept].target] = kept;
    }
    ++kept;
  }
  m_targets.resize(kept);
}

}  // namespace zivo
