#include "engine/director/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Ref.h"

namespace zivo {

// What every frame reads comes first, in the first two cache lines.
struct Scheduler::Timer {
  bool removed = false;
  bool fresh = false;
  bool useDelay = false;
  unsigned repeat = 0;
  unsigned timesFired = 0;
  double elapsed = 0;     // towards the next firing; keeps what a firing overshot, so the cadence holds
  double sinceFired = 0;  // what the callback is told: the time since it last fired (or was scheduled)
  double interval = 0;
  double delay = 0;
  std::function<void(float)> callback;
  ScheduleSelector selector = nullptr;
  std::string key;
  TargetEntry* owner = nullptr;

  bool matches(ScheduleSelector s, const std::string& k) const {
    return !removed && (s ? selector == s : (!selector && key == k));
  }
};

struct Scheduler::UpdateEntry {
  Ref* target = nullptr;
  int priority = 0;
  std::function<void(float)> update;
  bool removed = false;
  bool fresh = false;
  TargetEntry* owner = nullptr;
};

struct Scheduler::TargetEntry {
  Ref* target = nullptr;
  bool paused = false;
  bool removed = false;
  std::vector<std::unique_ptr<Timer>> timers;
  UpdateEntry* update = nullptr;

  bool empty() const {
    if (update && !update->removed) return false;
    return std::all_of(timers.begin(), timers.end(),
                       [](const std::unique_ptr<Timer>& t) { return t->removed; });
  }
};

// A callback while it runs, and what was done to it meanwhile.
struct Scheduler::Running {
  Running(std::function<void(float)>* running, Running* enclosing) : callback(running), outer(enclosing) {}
  std::function<void(float)>* callback;
  Running* outer;
  std::optional<std::function<void(float)>> replacement;
  bool dropped = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::entryFor(Ref* target, bool paused) {
  auto it = m_targetIndex.find(target);
  if (it != m_targetIndex.end()) {
    it->second->paused = paused;
    return it->second;
  }
  auto entry = std::make_unique<TargetEntry>();
  entry->target = target;
  entry->paused = paused;
  TargetEntry* raw = entry.get();
  m_targets.push_back(std::move(entry));
  m_targetIndex[target] = raw;
  return raw;
}

const Scheduler::TargetEntry* Scheduler::findEntry(const Ref* target) const {
  auto it = m_targetIndex.find(target);
  return it == m_targetIndex.end() ? nullptr : it->second;
}

Scheduler::Timer* Scheduler::findTimer(const Ref* target, ScheduleSelector selector,
                                       const std::string& key) const {
  const TargetEntry* entry = findEntry(target);
  if (!entry) return nullptr;
  for (const auto& timer : entry->timers) {
    if (timer->matches(selector, key)) return timer.get();
  }
  return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, Ref* target, bool paused) {
  if (!target) return;
  timer->useDelay = timer->delay > 0;
  timer->fresh = m_updating;
  m_freshAdded = m_freshAdded || m_updating;
  if (Timer* existing = findTimer(target, timer->selector, timer->key)) {
    existing->interval = timer->interval;
    existing->delay = timer->delay;
    existing->repeat = timer->repeat;
    existing->useDelay = timer->useDelay;
    replaceCallback(existing->callback, std::move(timer->callback));
    existing->elapsed = 0;
    existing->sinceFired = 0;
    existing->timesFired = 0;
    entryFor(target, paused);
    return;
  }
  TargetEntry* entry = entryFor(target, paused);
  timer->owner = entry;
  entry->timers.push_back(std::move(timer));
}

void Scheduler::schedule(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
  if (!selector) return;
  auto timer = std::make_unique<Timer>();
  timer->selector = selector;
  timer->interval = std::max(0.0f, interval);
  timer->repeat = repeat;
  timer->delay = std::max(0.0f, delay);
  addTimer(std::move(timer), target, paused);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
  if (!callback) return;
  auto timer = std::make_unique<Timer>();
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = std::max(0.0f, interval);
  timer->repeat = repeat;
  timer->delay = std::max(0.0f, delay);
  addTimer(std::move(timer), target, paused);
}

void Scheduler::removeTimer(Timer* timer) {
  if (!timer) return;
  timer->removed = true;
  dropCallback(timer->callback);
  m_dirty = true;
  if (!m_updating) collectGarbage();
}

void Scheduler::unschedule(ScheduleSelector selector, Ref* target) {
  if (selector) removeTimer(findTimer(target, selector, ""));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
  removeTimer(findTimer(target, nullptr, key));
}

bool Scheduler::isScheduled(ScheduleSelector selector, const Ref* target) const {
  return selector && findTimer(target, selector, "") != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> update) {
  if (!target || !update) return;
  unscheduleUpdate(target);
  TargetEntry* entry = entryFor(target, paused);
  auto updateEntry = std::make_unique<UpdateEntry>();
  updateEntry->target = target;
  updateEntry->priority = priority;
  updateEntry->update = std::move(update);
  updateEntry->fresh = m_updating;
  m_freshAdded = m_freshAdded || m_updating;
  updateEntry->owner = entry;
  entry->update = updateEntry.get();
  auto position =
      std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                       [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
  m_updates.insert(position, std::move(updateEntry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
  auto it = m_targetIndex.find(target);
  if (it == m_targetIndex.end() || !it->second->update) return;
  it->second->update->removed = true;
  dropCallback(it->second->update->update);
  it->second->update = nullptr;
  m_dirty = true;
  if (!m_updating) collectGarbage();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  auto it = m_targetIndex.find(target);
  if (it == m_targetIndex.end()) return;
  TargetEntry* entry = it->second;
  for (auto& timer : entry->timers) {
    timer->removed = true;
    dropCallback(timer->callback);
  }
  if (entry->update) {
    entry->update->removed = true;
    dropCallback(entry->update->update);
    entry->update = nullptr;
  }
  entry->removed = true;
  m_targetIndex.erase(it);
  m_dirty = true;
  if (!m_updating) collectGarbage();
}

void Scheduler::unscheduleAll() {
  std::vector<Ref*> targets;
  for (const auto& entry : m_targets) {
    if (!entry->removed) targets.push_back(entry->target);
  }
  for (Ref* target : targets) unscheduleAllForTarget(target);
}

void Scheduler::pauseTarget(Ref* target) {
  auto it = m_targetIndex.find(target);
  if (it != m_targetIndex.end()) it->second->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
  auto it = m_targetIndex.find(target);
  if (it != m_targetIndex.end()) it->second->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  const TargetEntry* entry = findEntry(target);
  return entry && entry->paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
  std::lock_guard<std::mutex> lock(m_queueMutex);
  m_mainThreadQueue.push_back(std::move(function));
}

inline void Scheduler::fire(Timer& timer, Ref* target, float elapsed) {
  target->retain();
  if (timer.callback) {
    call(timer.callback, elapsed);
  } else if (timer.selector) {
    (target->*(timer.selector))(elapsed);
  }
  target->release();
}

inline void Scheduler::call(std::function<void(float)>& callback, float dt) {
  Running running(&callback, m_running);
  m_running = &running;
  callback(dt);
  m_running = running.outer;
  if (running.dropped) {
    callback = nullptr;
  } else if (running.replacement) {
    callback = std::move(*running.replacement);
  }
}

Scheduler::Running* Scheduler::runningAs(const std::function<void(float)>& callback) const {
  for (Running* running = m_running; running; running = running->outer) {
    if (running->callback == &callback) return running;
  }
  return nullptr;
}

void Scheduler::dropCallback(std::function<void(float)>& callback) {
  if (Running* running = runningAs(callback)) {
    running->dropped = true;
  } else {
    callback = nullptr;
  }
}

void Scheduler::replaceCallback(std::function<void(float)>& callback, std::function<void(float)> replacement) {
  if (Running* running = runningAs(callback)) {
    running->replacement = std::move(replacement);
  } else {
    callback = std::move(replacement);
  }
}

// Each target's record, its timer list, its timers and its node lie apart, each a load from the one before:
// each is fetched kLookAhead targets before what it points at.
inline void Scheduler::prefetchAhead(size_t t, size_t count) const {
  if (t + 3 * kLookAhead < count) __builtin_prefetch(m_targets[t + 3 * kLookAhead].get());
  if (t + 2 * kLookAhead < count) {
    const TargetEntry& entry = *m_targets[t + 2 * kLookAhead];
    __builtin_prefetch(entry.target);
    __builtin_prefetch(entry.timers.data());
  }
  if (t + kLookAhead < count) {
    const TargetEntry& entry = *m_targets[t + kLookAhead];
    if (!entry.timers.empty()) {
      const char* timer = reinterpret_cast<const char*>(entry.timers.front().get());
      __builtin_prefetch(timer);
      __builtin_prefetch(timer + 64);
    }
  }
}

void Scheduler::update(float dt) {
  m_updating = true;

  // Updates scheduled meanwhile go into m_updates; the ones of this frame stay listed here.
  m_updateRound.clear();
  for (const auto& entry : m_updates) m_updateRound.push_back(entry.get());
  for (UpdateEntry* entry : m_updateRound) {
    if (entry->removed || entry->fresh || entry->owner->paused) continue;
    Ref* target = entry->target;
    target->retain();
    call(entry->update, dt);
    target->release();
  }

  size_t targetCount = m_targets.size();
  for (size_t t = 0; t < targetCount; ++t) {
    prefetchAhead(t, targetCount);
    TargetEntry* entry = m_targets[t].get();
    size_t timerCount = entry->timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
      if (entry->removed || entry->paused) break;
      Timer& timer = *entry->timers[i];
      if (timer.removed || timer.fresh) continue;
      timer.elapsed += dt;
      timer.sinceFired += dt;
      double due = timer.useDelay ? timer.delay : timer.interval;
      if (timer.elapsed < due) continue;
      float elapsed = static_cast<float>(timer.sinceFired);
      timer.sinceFired = 0;
      if (timer.useDelay) {
        timer.useDelay = false;
        timer.elapsed = 0;
      } else if (timer.interval > 0) {
        timer.elapsed = std::fmod(timer.elapsed, timer.interval);
      } else {
        timer.elapsed = 0;
      }
      ++timer.timesFired;
      bool last = timer.repeat != kRepeatForever && timer.timesFired > timer.repeat;
      fire(timer, entry->target, elapsed);
      if (last) {
        timer.removed = true;
        timer.callback = nullptr;
        m_dirty = true;
      }
    }
  }

  m_updating = false;
  runMainThreadFunctions();
  collectGarbage();
}

void Scheduler::runMainThreadFunctions() {
  std::vector<std::function<void()>> functions;
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    functions.swap(m_mainThreadQueue);
  }
  for (auto& function : functions) function();
}

void Scheduler::collectGarbage() {
  if (m_freshAdded && !m_updating) {
    m_freshAdded = false;
    for (auto& update : m_updates) update->fresh = false;
    for (auto& entry : m_targets) {
      for (auto& timer : entry->timers) timer->fresh = false;
    }
  }
  if (!m_dirty) return;
  m_dirty = false;
  m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                 [](const std::unique_ptr<UpdateEntry>& e) { return e->removed; }),
                  m_updates.end());
  for (auto& entry : m_targets) {
    entry->timers.erase(std::remove_if(entry->timers.begin(), entry->timers.end(),
                                       [](const std::unique_ptr<Timer>& t) { return t->removed; }),
                        entry->timers.end());
    if (!entry->removed && entry->empty()) {
      entry->removed = true;
      m_targetIndex.erase(entry->target);
    }
  }
  m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                 [](const std::unique_ptr<TargetEntry>& e) { return e->removed; }),
                  m_targets.end());
}

}  // namespace zivo
