#include "engine/director/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Ref.h"

namespace zivo {

// A callback run where it is stored. It may remove or replace itself meanwhile: what is done to it while it
// runs waits until it returns, so what it captured lives until then. The bits of `state` above kOwnBits are
// its owner's, so that a frame tests one byte.
struct Scheduler::StoredCallback {
  static constexpr unsigned char kRunning = 1;
  static constexpr unsigned char kDropped = 2;   // while running
  static constexpr unsigned char kReplaced = 4;  // while running; the replacement waits in m_replacements
  static constexpr unsigned char kOwnBits = kRunning | kDropped | kReplaced;

  std::function<void(float)> function;
  unsigned char state = 0;

  explicit operator bool() const { return static_cast<bool>(function); }
};

// A frame reads the first cache line: the callback, whose state holds the timer's flags, the target and the
// clock. What follows is read when the timer fires or is looked up, or, for a timer with a delay or an
// interval, to compare its clock.
struct alignas(64) Scheduler::Timer {
  static constexpr unsigned char kRemoved = 8;
  static constexpr unsigned char kPaused = 16;  // its target's
  // It fires in every frame for good, told the frame's time: no delay, no interval, no end, and its clock
  // stands at nothing.
  static constexpr unsigned char kEachFrame = 32;
  static constexpr unsigned char kNoState = 0xFF;  // no timer's: the bits above are never all set

  StoredCallback callback;
  Ref* target = nullptr;
  double elapsed = 0;     // towards the next firing; keeps what a firing overshot, so the cadence holds
  double sinceFired = 0;  // what the callback is told: the time since it last fired (or was scheduled)

  float due = 0;  // the delay before the first firing, the interval after it
  float interval = 0;
  unsigned repeatsLeft = 0;  // the firings to come after the next one
  bool useDelay = false;
  ScheduleSelector selector = nullptr;
  std::string key;

  bool has(unsigned char flags) const { return (callback.state & flags) != 0; }
  void set(unsigned char flag, bool on) {
    callback.state = static_cast<unsigned char>(on ? callback.state | flag : callback.state & ~flag);
  }

  bool matches(ScheduleSelector s, const std::string& k) const {
    return !has(kRemoved) && (s ? selector == s : (!selector && key == k));
  }

  static Timer make(float interval, unsigned repeat, float delay) {
    Timer timer;
    timer.interval = std::max(0.0f, interval);
    timer.repeatsLeft = repeat;
    timer.useDelay = delay > 0;
    timer.due = timer.useDelay ? delay : timer.interval;
    timer.noteEachFrame();
    return timer;
  }

  // Takes the timing of `fresh` and starts the clock again.
  void restartAs(const Timer& fresh) {
    due = fresh.due;
    interval = fresh.interval;
    repeatsLeft = fresh.repeatsLeft;
    useDelay = fresh.useDelay;
    elapsed = 0;
    sinceFired = 0;
    noteEachFrame();
  }

  void noteEachFrame() {
    set(kEachFrame, due <= 0 && elapsed == 0 && sinceFired == 0 && repeatsLeft == kRepeatForever);
  }

  void prefetch() const { __builtin_prefetch(this, 1); }

  // Counts a frame's time; true when the timer fires, `told` then being the time since it last fired.
  bool advance(double dt, float& told) {
    elapsed += dt;
    sinceFired += dt;
    if (elapsed < due) return false;
    told = static_cast<float>(sinceFired);
    sinceFired = 0;
    if (interval > 0 && !useDelay) {
      elapsed = std::fmod(elapsed, static_cast<double>(interval));
    } else {
      elapsed = 0;
      useDelay = false;
      due = interval;
    }
    return true;
  }

  // Counts a firing; true when it was the last.
  bool countFiring() {
    if (repeatsLeft == kRepeatForever) return false;
    if (repeatsLeft == 0) return true;
    --repeatsLeft;
    return false;
  }
};

// What the timers of one frame are told.
struct Scheduler::FrameTime {
  double dt = 0;
  unsigned char eachFrame = 0;  // the state of a timer that fires in every frame, if one may in this frame
  float eachFrameTold = 0;
};

struct Scheduler::PendingTimer {
  size_t target;
  Timer timer;
};

struct Scheduler::UpdateEntry {
  Ref* target = nullptr;
  int priority = 0;
  StoredCallback update;
  bool removed = false;
  bool fresh = false;
  bool paused = false;  // its target's
};

struct Scheduler::TargetEntry {
  Ref* target = nullptr;
  size_t firstTimer = 0;
  size_t timerCount = 0;
  bool paused = false;
  bool removed = false;
  UpdateEntry* update = nullptr;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Timers and the update keep a copy of the flag, so a frame reads no target entry. Timers still pending
// get it when they join the others.
void Scheduler::setPaused(TargetEntry& entry, bool paused) {
  entry.paused = paused;
  for (size_t i = entry.firstTimer; i < entry.firstTimer + entry.timerCount; ++i) {
    m_timers[i].set(Timer::kPaused, paused);
  }
  if (entry.update) entry.update->paused = paused;
}

size_t Scheduler::entryFor(Ref* target, bool paused) {
  auto it = m_targetIndex.find(target);
  if (it != m_targetIndex.end()) {
    setPaused(m_targets[it->second], paused);
    return it->second;
  }
  TargetEntry entry;
  entry.target = target;
  entry.firstTimer = m_timers.size();
  entry.paused = paused;
  m_targets.push_back(entry);
  m_targetIndex[target] = m_targets.size() - 1;
  return m_targets.size() - 1;
}

Scheduler::TargetEntry* Scheduler::findEntry(const Ref* target) {
  auto it = m_targetIndex.find(target);
  return it == m_targetIndex.end() ? nullptr : &m_targets[it->second];
}

const Scheduler::TargetEntry* Scheduler::findEntry(const Ref* target) const {
  auto it = m_targetIndex.find(target);
  return it == m_targetIndex.end() ? nullptr : &m_targets[it->second];
}

const Scheduler::Timer* Scheduler::findTimer(const Ref* target, ScheduleSelector selector,
                                             const std::string& key) const {
  auto it = m_targetIndex.find(target);
  if (it == m_targetIndex.end()) return nullptr;
  const TargetEntry& entry = m_targets[it->second];
  for (size_t i = entry.firstTimer; i < entry.firstTimer + entry.timerCount; ++i) {
    if (m_timers[i].matches(selector, key)) return &m_timers[i];
  }
  for (const PendingTimer& pending : m_pending) {
    if (pending.target == it->second && pending.timer.matches(selector, key)) return &pending.timer;
  }
  return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const Ref* target, ScheduleSelector selector, const std::string& key) {
  return const_cast<Timer*>(std::as_const(*this).findTimer(target, selector, key));
}

void Scheduler::addTimer(Timer timer, Ref* target, bool paused) {
  if (!target) return;
  timer.target = target;
  if (Timer* existing = findTimer(target, timer.selector, timer.key)) {
    existing->restartAs(timer);
    replaceCallback(existing->callback, std::move(timer.callback.function));
    entryFor(target, paused);
    return;
  }
  size_t entry = entryFor(target, paused);
  if (m_updateDepth > 0) {
    m_pending.push_back({entry, std::move(timer)});
  } else {
    insertTimer(entry, std::move(timer));
  }
}

// Outside an update: the timer goes after its target's others, the targets after it move up one.
void Scheduler::insertTimer(size_t target, Timer timer) {
  TargetEntry& entry = m_targets[target];
  timer.set(Timer::kPaused, entry.paused);
  m_timers.insert(m_timers.begin() + static_cast<std::ptrdiff_t>(entry.firstTimer + entry.timerCount),
                  std::move(timer));
  ++entry.timerCount;
  for (size_t t = target + 1; t < m_targets.size(); ++t) ++m_targets[t].firstTimer;
}

void Scheduler::schedule(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
  if (!selector) return;
  Timer timer = Timer::make(interval, repeat, delay);
  timer.selector = selector;
  addTimer(std::move(timer), target, paused);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
  if (!callback) return;
  Timer timer = Timer::make(interval, repeat, delay);
  timer.key = key;
  timer.callback.function = std::move(callback);
  addTimer(std::move(timer), target, paused);
}

void Scheduler::removeTimer(Timer* timer) {
  if (!timer) return;
  timer->set(Timer::kRemoved, true);
  dropCallback(timer->callback);
  m_dirty = true;
  if (m_updateDepth == 0) collectGarbage();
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
  TargetEntry& entry = m_targets[entryFor(target, paused)];
  auto updateEntry = std::make_unique<UpdateEntry>();
  updateEntry->target = target;
  updateEntry->priority = priority;
  updateEntry->update.function = std::move(update);
  updateEntry->fresh = m_updateDepth > 0;
  updateEntry->paused = entry.paused;
  m_freshAdded = m_freshAdded || m_updateDepth > 0;
  entry.update = updateEntry.get();
  auto position =
      std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                       [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
  m_updates.insert(position, std::move(updateEntry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
  TargetEntry* entry = findEntry(target);
  if (!entry || !entry->update) return;
  entry->update->removed = true;
  dropCallback(entry->update->update);
  entry->update = nullptr;
  m_dirty = true;
  if (m_updateDepth == 0) collectGarbage();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  auto it = m_targetIndex.find(target);
  if (it == m_targetIndex.end()) return;
  const size_t index = it->second;
  TargetEntry& entry = m_targets[index];
  for (size_t i = entry.firstTimer; i < entry.firstTimer + entry.timerCount; ++i) {
    m_timers[i].set(Timer::kRemoved, true);
    dropCallback(m_timers[i].callback);
  }
  for (PendingTimer& pending : m_pending) {
    if (pending.target != index) continue;
    pending.timer.set(Timer::kRemoved, true);
    pending.timer.callback.function = nullptr;
  }
  if (entry.update) {
    entry.update->removed = true;
    dropCallback(entry.update->update);
    entry.update = nullptr;
  }
  entry.removed = true;
  m_targetIndex.erase(it);
  m_dirty = true;
  if (m_updateDepth == 0) collectGarbage();
}

void Scheduler::unscheduleAll() {
  std::vector<Ref*> targets;
  for (const TargetEntry& entry : m_targets) {
    if (!entry.removed) targets.push_back(entry.target);
  }
  for (Ref* target : targets) unscheduleAllForTarget(target);
}

void Scheduler::pauseTarget(Ref* target) {
  if (TargetEntry* entry = findEntry(target)) setPaused(*entry, true);
}

void Scheduler::resumeTarget(Ref* target) {
  if (TargetEntry* entry = findEntry(target)) setPaused(*entry, false);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  const TargetEntry* entry = findEntry(target);
  return entry && entry->paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
  std::lock_guard<std::mutex> lock(m_queueMutex);
  m_mainThreadQueue.push_back(std::move(function));
  m_queued.store(true, std::memory_order_release);
}

inline void Scheduler::fire(Timer& timer, unsigned char state, float elapsed) {
  Ref* target = timer.target;
  target->retain();
  if (timer.callback) {
    call(timer.callback, state, elapsed);
  } else if (timer.selector) {
    (target->*(timer.selector))(elapsed);
  }
  target->release();
}

// `before` is the callback's state as its caller last read it.
inline void Scheduler::call(StoredCallback& callback, unsigned char before, float dt) {
  const unsigned char running = before | StoredCallback::kRunning;
  callback.state = running;
  callback.function(dt);
  if (before & StoredCallback::kRunning) return;  // an update inside the callback: the outer call settles
  if (callback.state == running) {
    callback.state = before;
  } else {
    settle(callback);
  }
}

// After a callback returned: a removal wins over a replacement, whichever came first.
void Scheduler::settle(StoredCallback& callback) {
  auto replacement = std::find_if(m_replacements.begin(), m_replacements.end(),
                                  [&callback](const auto& r) { return r.first == &callback; });
  if (callback.state & StoredCallback::kDropped) {
    callback.function = nullptr;
  } else if (replacement != m_replacements.end()) {
    callback.function = std::move(replacement->second);
  }
  if (replacement != m_replacements.end()) m_replacements.erase(replacement);
  callback.state &= static_cast<unsigned char>(~StoredCallback::kOwnBits);
}

void Scheduler::dropCallback(StoredCallback& callback) {
  if (callback.state & StoredCallback::kRunning) {
    callback.state |= StoredCallback::kDropped;
  } else {
    callback.function = nullptr;
  }
}

void Scheduler::replaceCallback(StoredCallback& callback, std::function<void(float)> replacement) {
  if (!(callback.state & StoredCallback::kRunning)) {
    callback.function = std::move(replacement);
    return;
  }
  callback.state |= StoredCallback::kReplaced;
  for (auto& waiting : m_replacements) {
    if (waiting.first == &callback) {
      waiting.second = std::move(replacement);
      return;
    }
  }
  m_replacements.emplace_back(&callback, std::move(replacement));
}

void Scheduler::update(float dt) {
  ++m_updateDepth;
  runUpdates(dt);
  runTimers(dt);
  --m_updateDepth;
  if (m_updateDepth == 0) collectGarbage();
  runMainThreadFunctions();
}

void Scheduler::runUpdates(float dt) {
  if (m_updates.empty()) return;
  // Updates scheduled meanwhile go into m_updates; the ones of this frame stay listed here.
  m_updateRound.clear();
  for (const auto& entry : m_updates) m_updateRound.push_back(entry.get());
  for (UpdateEntry* entry : m_updateRound) {
    if (entry->removed || entry->fresh || entry->paused) continue;
    Ref* target = entry->target;
    target->retain();
    call(entry->update, entry->update.state, dt);
    target->release();
  }
}

inline void Scheduler::runTimer(Timer& timer, const FrameTime& time) {
  if (timer.callback.state == time.eachFrame) {
    fire(timer, Timer::kEachFrame, time.eachFrameTold);
    return;
  }
  float elapsed;
  if (timer.has(Timer::kRemoved | Timer::kPaused)) return;
  const bool fires = timer.advance(time.dt, elapsed);
  timer.noteEachFrame();
  if (!fires) return;
  const bool last = timer.countFiring();
  fire(timer, timer.callback.state, elapsed);
  if (last) {
    timer.set(Timer::kRemoved, true);
    timer.callback.function = nullptr;
    m_dirty = true;
  }
}

// The timers lie in one array in the order they run, but a frame's other work pushes them out of the cache,
// along with the reference counts of their targets: the first timers are fetched at once, each other one
// 2 * kLookAhead timers ahead, its target kLookAhead ahead. Callbacks add no timers to the array (they wait
// in m_pending), so it holds still.
void Scheduler::runTimers(float frame) {
  FrameTime time;
  time.dt = frame;
  // A timer that fires in every frame skips its clock, whose sums would give the same: 0 + dt, which is
  // not dt for -0, and never a firing for a negative dt.
  time.eachFrameTold = static_cast<float>(0.0 + time.dt);
  time.eachFrame = time.dt >= 0 ? Timer::kEachFrame : Timer::kNoState;
  constexpr size_t kLookAhead = 8;
  Timer* const timers = m_timers.data();
  const size_t count = m_timers.size();
  for (size_t j = 0; j < std::min(count, 2 * kLookAhead); ++j) timers[j].prefetch();
  size_t i = 0;
  for (; i + 2 * kLookAhead < count; ++i) {
    timers[i + 2 * kLookAhead].prefetch();
    __builtin_prefetch(timers[i + kLookAhead].target, 1);
    runTimer(timers[i], time);
  }
  for (; i < count; ++i) {
    if (i + kLookAhead < count) __builtin_prefetch(timers[i + kLookAhead].target, 1);
    runTimer(timers[i], time);
  }
}

void Scheduler::runMainThreadFunctions() {
  if (!m_queued.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> functions;
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    functions.swap(m_mainThreadQueue);
    m_queued.store(false, std::memory_order_relaxed);
  }
  for (auto& function : functions) function();
}

// Drops what was removed and moves the timers scheduled during the update behind their targets' others.
void Scheduler::collectGarbage() {
  if (m_freshAdded) {
    m_freshAdded = false;
    for (auto& update : m_updates) update->fresh = false;
  }
  if (!m_dirty && m_pending.empty()) return;
  if (m_dirty) {
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                   [](const std::unique_ptr<UpdateEntry>& e) { return e->removed; }),
                    m_updates.end());
  }
  m_dirty = false;
  std::stable_sort(m_pending.begin(), m_pending.end(),
                   [](const PendingTimer& a, const PendingTimer& b) { return a.target < b.target; });
  std::vector<Timer> timers;
  timers.reserve(m_timers.size() + m_pending.size());
  auto pending = m_pending.begin();
  size_t kept = 0;
  for (size_t t = 0; t < m_targets.size(); ++t) {
    TargetEntry& entry = m_targets[t];
    const size_t first = timers.size();
    for (size_t i = entry.firstTimer; i < entry.firstTimer + entry.timerCount; ++i) {
      if (!m_timers[i].has(Timer::kRemoved)) timers.push_back(std::move(m_timers[i]));
    }
    for (; pending != m_pending.end() && pending->target == t; ++pending) {
      if (pending->timer.has(Timer::kRemoved)) continue;
      pending->timer.set(Timer::kPaused, entry.paused);
      timers.push_back(std::move(pending->timer));
    }
    entry.firstTimer = first;
    entry.timerCount = timers.size() - first;
    if (entry.removed) continue;  // already out of the index, where its target may have a new entry
    if (entry.timerCount == 0 && !entry.update) {
      m_targetIndex.erase(entry.target);
      continue;
    }
    if (kept != t) {
      m_targetIndex.find(entry.target)->second = kept;
      m_targets[kept] = entry;
    }
    ++kept;
  }
  m_targets.resize(kept);
  m_timers.swap(timers);
  m_pending.clear();
}

}  // namespace zivo
