/*
 * Keeps registrations in the order they were added and delivers a post by walking a snapshot of
 * them. Removal only marks an entry; collect() erases marked entries once no post is running,
 * which m_posting tracks. That keeps the snapshot's plain pointers valid while handlers add,
 * remove or post again.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace zivo {

// One registration. Either selector or callback is set, depending on the addObserver overload;
// target and object are plain pointers that hold no reference.
struct NotificationCenter::Observer {
  Ref* target = nullptr;
  ObjectSelector selector = nullptr;
  std::function<void(Ref*)> callback;
  std::string name;
  Ref* object = nullptr;
  bool removed = false;
};

NotificationCenter& NotificationCenter::getInstance() {
  static NotificationCenter* center = new NotificationCenter();
  return *center;
}

void NotificationCenter::addObserver(Ref* target, ObjectSelector selector, const std::string& name,
                                     Ref* object) {
  auto observer = std::make_unique<Observer>();
  observer->target = target;
  observer->selector = selector;
  observer->name = name;
  observer->object = object;
  add(std::move(observer));
}

void NotificationCenter::addObserver(Ref* target, std::function<void(Ref*)> callback, const std::string& name,
                                     Ref* object) {
  auto observer = std::make_unique<Observer>();
  observer->target = target;
  observer->callback = std::move(callback);
  observer->name = name;
  observer->object = object;
  add(std::move(observer));
}

void NotificationCenter::add(std::unique_ptr<Observer> observer) {
  for (const auto& existing : m_observers) {
    // A second registration for the same target and name is dropped and the first one stays, even
    // if the handler or object differs. Marked entries don't count, so a handler can remove its
    // target and add it again within one post.
    if (!existing->removed && existing->target == observer->target && existing->name == observer->name)
      return;
  }
  m_observers.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  for (auto& observer : m_observers) {
    if (observer->target == target && observer->name == name) observer->removed = true;
  }
  collect();
}

int NotificationCenter::removeAllObservers(Ref* target) {
  int removed = 0;
  for (auto& observer : m_observers) {
    // Entries already marked during a running post are not counted twice.
    if (observer->target == target && !observer->removed) {
      observer->removed = true;
      ++removed;
    }
  }
  collect();
  return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  // Holds the addresses of the observers, not of the vector's slots, so an add that makes
  // m_observers grow leaves them valid.
  std::vector<Observer*> snapshot;
  for (auto& observer : m_observers) snapshot.push_back(observer.get());
  ++m_posting;
  for (Observer* observer : snapshot) {
    // Checked at each observer's turn, since an earlier handler may have removed it.
    if (observer->removed || observer->name != name) continue;
    if (observer->object && object && observer->object != object) continue;
    Ref* target = observer->target;
    // The handler may drop the last other reference to its target; this one keeps the object alive
    // until the call returns.
    if (target) target->retain();
    // A callback runs even with a null target, whereas a selector needs one.
    if (observer->callback) {
      observer->callback(object);
    } else if (target && observer->selector) {
      (target->*(observer->selector))(object);
    }
    if (target) target->release();
  }
  --m_posting;
  collect();
}

size_t NotificationCenter::observerCount() const {
  return static_cast<size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                           [](const std::unique_ptr<Observer>& o) { return !o->removed; }));
}

// During a post this stops the remaining deliveries, and the entries are erased when the post
// ends.
void NotificationCenter::reset() {
  for (auto& observer : m_observers) observer->removed = true;
  collect();
}

void NotificationCenter::collect() {
  // A handler that posts again takes m_posting from 1 to 2 and back; only the outermost post
  // reaches 0 and erases.
  if (m_posting > 0) return;
  m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                   [](const std::unique_ptr<Observer>& o) { return o->removed; }),
                    m_observers.end());
}

}  // namespace zivo
