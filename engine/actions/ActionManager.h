#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace zivo {

class Action;
class Node;

// Steps the running actions of every node once per frame, in the order the nodes got their first action.
// Actions are retained while they run and stopped when they are done or removed; targets are not retained
// (a node removes its actions when destroyed) but each is retained while its actions step. An action added
// during a frame's update first steps in the next frame; one removed during the update is not stepped
// again, and a composite action removed from inside one of its parts runs no further part.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target. An action already running somewhere is refused.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  unsigned numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  void update(float dt);

 private:
  struct Entry {
    Action* action;
    bool removed;
    bool fresh;
  };
  struct TargetActions {
    Node* target;
    bool paused;
    std::vector<Entry> actions;
  };

  // The target's record, or null. Valid until a target is added or collected.
  TargetActions* find(const Node* target);
  const TargetActions* find(const Node* target) const;
  void drop(Entry& entry);
  void collect();
  static constexpr size_t kLookAhead = 4;
  void prefetchAhead(size_t t, size_t count) const;

  // In the order the targets got their first action; kept by value, so that stepping reads them in a row.
  std::vector<TargetActions> m_targets;
  // Each target's place in m_targets.
  std::unordered_map<const Node*, size_t> m_index;
  bool m_updating = false;
  // Something was removed since the last collect.
  bool m_dirty = false;
  // An action was added during the update.
  bool m_freshAdded = false;
};

}  // namespace zivo
