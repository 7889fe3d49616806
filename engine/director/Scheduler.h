#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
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
  struct PendingTimer;
  struct UpdateEntry;
  struct TargetEntry;
  struct StoredCallback;
  struct FrameTime;

  size_t entryFor(Ref* target, bool paused);
  TargetEntry* findEntry(const Ref* target);
  const TargetEntry* findEntry(const Ref* target) const;
  const Timer* findTimer(const Ref* target, ScheduleSelector selector, const std::string& key) const;
  Timer* findTimer(const Ref* target, ScheduleSelector selector, const std::string& key);
  void addTimer(Timer timer, Ref* target, bool paused);
  void insertTimer(size_t target, Timer timer);
  void removeTimer(Timer* timer);
  void setPaused(TargetEntry& entry, bool paused);
  void runUpdates(float dt);
  void runTimers(float frame);
  void runTimer(Timer& timer, const FrameTime& time);
  void fire(Timer& timer, unsigned char state, float elapsed);
  void call(StoredCallback& callback, unsigned char before, float dt);
  void settle(StoredCallback& callback);
  void dropCallback(StoredCallback& callback);
  void replaceCallback(StoredCallback& callback, std::function<void(float)> replacement);
  void runMainThreadFunctions();
  void collectGarbage();

  // Targets in the order they were first scheduled; each owns a run of m_timers, in the same order.
  std::vector<TargetEntry> m_targets;
  std::unordered_map<const Ref*, size_t> m_targetIndex;
  // Every timer in the order the frame runs them: by target, then in the order scheduled.
  std::vector<Timer> m_timers;
  // Timers scheduled during an update wait here until it ends, so m_timers holds still while callbacks run.
  std::vector<PendingTimer> m_pending;
  std::vector<std::unique_ptr<UpdateEntry>> m_updates;
  // The per-frame callbacks of the running update.
  std::vector<UpdateEntry*> m_updateRound;
  // What running callbacks are to be replaced by once they return.
  std::vector<std::pair<const StoredCallback*, std::function<void(float)>>> m_replacements;
  int m_updateDepth = 0;
  // A timer or update was removed and is still listed.
  bool m_dirty = false;
  // An update was added during the update.
  bool m_freshAdded = false;

  std::mutex m_queueMutex;
  std::atomic<bool> m_queued{false};
  std::vector<std::function<void()>> m_mainThreadQueue;
};

}  // namespace zivo
