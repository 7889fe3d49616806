#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/actions/IntervalAction.h"
#include "engine/actions/TweenDispatch.h"

namespace zivo {

// Shared part of Sequence and Spawn: the retained child actions and which of them have been started and
// finished in the current run.
class ActionGroup : public IntervalAction {
 public:
  ~ActionGroup() override;
  void startWithTarget(Node* target) override;
  void stop() override;

  // A group and its parts are one block (see make).
  static void operator delete(void* memory) { ::operator delete(memory); }

 protected:
  // One child action: its timing within the group and how far it is in the current run. Side by side
  // right after the group, in the same block, as every step reads them.
  struct Part {
    FiniteTimeAction* action;
    double start;    // when it starts, from the group's start
    double doneAt;   // IntervalAction::doneAt(duration)
    float duration;  // the action's
    bool started;
    bool finished;
    TweenKind kind;  // the action's
  };

  ActionGroup() = default;
  // A new, autoreleased Group (a Sequence or a Spawn) of the actions one after the other or all at once,
  // lasting until the last ends; null for an empty list or a null action. Group befriends ActionGroup.
  template <class Group>
  static Group* make(const std::vector<FiniteTimeAction*>& actions, bool oneAfterAnother) {
    if (!isValidList(actions)) return nullptr;
    constexpr size_t kPartsOffset = (sizeof(Group) + alignof(Part) - 1) / alignof(Part) * alignof(Part);
    char* block = static_cast<char*>(::operator new(kPartsOffset + actions.size() * sizeof(Part)));
    Group* group = new (block) Group();
    group->initWithActions(actions, oneAfterAnother, reinterpret_cast<Part*>(block + kPartsOffset));
    group->autorelease();
    return group;
  }
  // Runs child i at progress t (starting it first); t of 1 also stops it.
  void advance(size_t i, float t) {
    Part& part = m_parts[i];
    if (part.finished || !getTarget()) return;
    if (!part.started) {
      part.started = true;
      part.action->startWithTarget(getTarget());
    }
    TweenDispatch::update(part.action, part.kind, t);
    if (t >= 1) {
      part.finished = true;
      part.action->stop();
    }
  }
  size_t partCount() const { return m_partCount; }
  const Part& part(size_t i) const { return m_parts[i]; }
  // When the last part ends: as initWithActions works it out.
  double lastEnd() const { return m_parts[m_partCount - 1].start + m_parts[m_partCount - 1].duration; }

 private:
  static bool isValidList(const std::vector<FiniteTimeAction*>& actions);
  void initWithActions(const std::vector<FiniteTimeAction*>& actions, bool oneAfterAnother, Part* parts);

  Part* m_parts = nullptr;
  uint32_t m_partCount = 0;
};

}  // namespace zivo
