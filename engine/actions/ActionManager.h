#pragma once

#include <cstddef>
#include <cstdint>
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
  // One running action, with its target's pause copied in, so that a step reads only its entry.
  struct Entry {
    Action* action;
    Node* target;
    // The inner action the action stepped into when it started, fetched ahead. Followed only for a repeated
    // sequence (the sequence, which lives as long as its repeat): otherwise it may have gone since.
    Action* inner;
    // Why the entry does not step, if it does not: kRemoved and kPaused, in one byte that a step tests once.
    uint8_t idle;
    // The action is a RepeatForever of a Sequence (inner), stepped in line by its stepSequence.
    bool repeatsSequence;

    static constexpr uint8_t kRemoved = 1;
    static constexpr uint8_t kPaused = 2;
    bool removed() const { return (idle & kRemoved) != 0; }
    void setPaused(bool paused) { idle = static_cast<uint8_t>(paused ? idle | kPaused : idle & ~kPaused); }
  };
  // A target's entries: m_running[first, first + count), then those of m_added with its place.
  struct TargetRecord {
    Node* target;
    uint32_t first;
    uint32_t count;
    bool paused;
  };

  // The target's place in m_targets, or -1.
  ptrdiff_t find(const Node* target) const;
  // Calls visit(entry) on each entry of the target's record in step order (its running entries, then those
  // added during the update), until visit answers true. The entries are those there when it starts.
  template <class Self, class Visit>
  static void forEachEntry(Self& self, size_t record, Visit visit);
  bool isRunning(const Action* action) const;
  void setPaused(const Node* target, bool paused);
  // Stops the entry's action and gives up the manager's reference to it; for the entry being stepped, the
  // reference is given up when the step returns, so that the action outlives its own step.
  void drop(Entry& entry);
  // The end of the entry's step by the action, a Stepped (so that the calls of a final class are direct):
  // drops the action when done, gives up the manager's reference when dropped.
  template <class Stepped>
  void endStep(Stepped& action, Entry& entry);
  // Steps the entry unless it is removed or paused. `held` is the node retained while its actions step:
  // the entry's target once it has stepped. In line (the update has two loops of it).
  void step(Entry& entry, Node*& held, float dt);
  // Once the update or the outermost removal is over: places the entries added meanwhile and collects the
  // removed ones.
  void settle();
  void placeAdded();
  void collect();
  // How many entries ahead of its step an action, its node and its inner action are fetched.
  static constexpr size_t kLookAhead = 4;

  // Every running action, grouped by target: the targets in the order they got their first action, a
  // target's actions in the order they were added.
  std::vector<Entry> m_running;
  // Added during the update, in the order they were added; placed in m_running when it ends.
  std::vector<Entry> m_added;
  std::vector<TargetRecord> m_targets;
  // Each target's place in m_targets.
  std::unordered_map<const Node*, size_t> m_index;
  bool m_updating = false;
  // Removals going on: the entries are collected when the outermost ends.
  int m_removing = 0;
  // Something was removed since the last collect.
  bool m_dirty = false;
  // The entry whose action is stepping, if any.
  Entry* m_stepping = nullptr;
};

}  // namespace zivo
