#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace zivo {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
  auto it = m_index.find(target);
  return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  for (const auto& targetActions : m_targets) {
    for (const Entry& entry : targetActions->actions) {
      if (entry.action == action && !entry.removed) {
        log("ActionManager: refused an action that is already running");
        return;
      }
    }
  }
  TargetActions* actions = find(target);
  if (!actions) {
    auto created = std::make_unique<TargetActions>();
    created->target = target;
    actions = created.get();
    m_targets.push_back(std::move(created));
    m_index[target] = actions;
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
  for (auto& targetActions : m_targets) {
    for (Entry& entry : targetActions->actions) {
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
  for (auto& targetActions : m_targets) {
    for (Entry& entry : targetActions->actions) drop(entry);
  }
  collect();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (TargetActions* actions = find(target)) {
    for (const Entry& entry : actions->actions) {
      if (!entry.removed && entry.action->getTag() == tag) return entry.action;
    }
  }
  return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  TargetActions* actions = find(target);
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

void ActionManager::update(float dt) {
  m_updating = true;
  size_t targetCount = m_targets.size();
  for (size_t t = 0; t < targetCount; ++t) {
    prefetchAhead(t, targetCount);
    TargetActions* actions = m_targets[t].get();
    if (actions->paused) continue;
    Node* target = actions->target;
    bool retained = false;
    size_t actionCount = actions->actions.size();
    for (size_t i = 0; i < actionCount && !actions->paused; ++i) {
      if (actions->actions[i].removed || actions->actions[i].fresh) continue;
      if (!retained) {
        target->retain();
        retained = true;
      }
      Action* action = actions->actions[i].action;
      action->retain();
      action->step(dt);
      if (!actions->actions[i].removed && action->isDone()) drop(actions->actions[i]);
      action->release();
    }
    if (retained) target->release();
  }
  m_updating = false;
  if (m_freshAdded) {
    m_freshAdded = false;
    for (auto& actions : m_targets) {
      for (Entry& entry : actions->actions) entry.fresh = false;
    }
  }
  collect();
}

// The targets' records, actions and nodes lie apart in memory; each is fetched a few targets ahead, each
// step of the chain one target later than the one it is read from.
void ActionManager::prefetchAhead(size_t t, size_t count) const {
  if (t + 3 < count) __builtin_prefetch(m_targets[t + 3].get());
  if (t + 2 < count) __builtin_prefetch(m_targets[t + 2]->actions.data());
  if (t + 1 < count) {
    const TargetActions& next = *m_targets[t + 1];
    __builtin_prefetch(next.target);
    if (!next.actions.empty()) __builtin_prefetch(next.actions.front().action);
  }
}

void ActionManager::collect() {
  if (m_updating || !m_dirty) return;
  m_dirty = false;
  for (auto& actions : m_targets) {
    actions->actions.erase(std::remove_if(actions->actions.begin(), actions->actions.end(),
                                          [](const Entry& e) { return e.removed; }),
                           actions->actions.end());
  }
  for (auto& actions : m_targets) {
    if (actions->actions.empty()) m_index.erase(actions->target);
  }
  m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                 [](const std::unique_ptr<TargetActions>& a) { return a->actions.empty(); }),
                  m_targets.end());
}

}  // namespace zivo
