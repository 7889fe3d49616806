#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Selectors.h"

namespace zivo {

class Ref;

// Runs timed callbacks of engine objects on the main thread, once per frame from the director.
//
// A timer fires when the time accumulated since it was scheduled (or since it last fired) reaches its
// interval, or its delay for the first firing; an interval of 0 fires every frame. It fires at most once
// per frame and gets the time since its last firing. `repeat` counts the firings after the first;
// kRepeatForever never stops. A paused target's timers stand still. Anything may be scheduled or
// unscheduled from inside a callback: a removed timer is not called again, a new one first runs in the
// next frame. Targets are not retained while scheduled (a node unschedules itself when destroyed; other
// targets must unschedule first), but each is retained while its callback runs.
class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = UINT_MAX;
  static constexpr int kPrioritySystem = INT_MIN;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Scheduling an existing selector or key again replaces its interval, repeat and delay and restarts it.
  void schedule(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                bool paused);
  void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                unsigned repeat, float delay, bool paused);
  void unschedule(ScheduleSelector selector, Ref* target);
  void unschedule(const std::string& key, Ref* target);
  bool isScheduled(ScheduleSelector selector, const Ref* target) const;
  bool isScheduled(const std::string& key, const Ref* target) const;

  // A per-frame callback of the target; lower priorities run first, all before the timers.
  void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> update);
  void unscheduleUpdate(Ref* target);

  void unscheduleAllForTarget(Ref* target);
  void unscheduleAll();
  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;

  // Queues a function from any thread; it runs on the main thread in the next update, after the timers.
  void performFunctionInMainThread(std::function<void()> function);

  void update(float dt);

 private:
  struct Timer;
  struct UpdateEntry;
  struct TargetEntry;
  struct Running;

  TargetEntry* entryFor(Ref* target, bool paused);
  const TargetEntry* findEntry(const Ref* target) const;
  Timer* findTimer(const Ref* target, ScheduleSelector selector, const std::string& key) const;
  void addTimer(std::unique_ptr<Timer> timer, Ref* target, bool paused);
  void removeTimer(Timer* timer);
  void fire(Timer& timer, Ref* target, float elapsed);
  // Runs a callback where it is stored. It may remove or replace itself meanwhile, so its storage is left
  // alone until it returns: dropCallback and replaceCallback defer to then what they do to a running one.
  void call(std::function<void(float)>& callback, float dt);
  Running* runningAs(const std::function<void(float)>& callback) const;
  void dropCallback(std::function<void(float)>& callback);
  void replaceCallback(std::function<void(float)>& callback, std::function<void(float)> replacement);
  static constexpr size_t kLookAhead = 4;
  void prefetchAhead(size_t t, size_t count) const;
  void runMainThreadFunctions();
  void collectGarbage();

  std::vector<std::unique_ptr<TargetEntry>> m_targets;
  std::unordered_map<const Ref*, TargetEntry*> m_targetIndex;
  std::vector<std::unique_ptr<UpdateEntry>> m_updates;
  // The per-frame callbacks of the running update.
  std::vector<UpdateEntry*> m_updateRound;
  // The innermost callback running, or null.
  Running* m_running = nullptr;
  bool m_updating = false;
  bool m_dirty = false;
  // A timer or update was added during the update.
  bool m_freshAdded = false;

  std::mutex m_queueMutex;
  std::vector<std::function<void()>> m_mainThreadQueue;
};

}  // namespace zivo
