#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Selectors.h"

namespace zivo {

class Ref;

// Named notifications from any part of the program to the observers registered for the name. Observers
// are not retained; one that goes away removes itself first. Adding and removing during a post is safe:
// an observer added during a post is not called by it, a removed one is not called any more.
// Main thread only.
class NotificationCenter {
 public:
  static NotificationCenter& getInstance();

  // Only notifications posted with `object`, or posted without an object, reach an observer registered
  // with an object; a null `object` receives all. One registration per target and name.
  template <class T>
  void addObserver(T* target, void (T::*method)(Ref*), const std::string& name, Ref* object = nullptr) {
    addObserver(target, static_cast<ObjectSelector>(method), name, object);
  }
  void addObserver(Ref* target, ObjectSelector selector, const std::string& name, Ref* object = nullptr);
  void addObserver(Ref* target, std::function<void(Ref*)> callback, const std::string& name,
                   Ref* object = nullptr);
  void removeObserver(Ref* target, const std::string& name);
  // Returns how many registrations were removed.
  int removeAllObservers(Ref* target);
  void postNotification(const std::string& name, Ref* object = nullptr);
  size_t observerCount() const;
  void reset();

 private:
  struct Observer;
  NotificationCenter() = default;
  void add(std::unique_ptr<Observer> observer);
  void collect();

  std::vector<std::unique_ptr<Observer>> m_observers;
  int m_posting = 0;
};

}  // namespace zivo
