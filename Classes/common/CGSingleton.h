#pragma once

// Base of every manager and data table: one process-wide instance behind a static pointer, created at
// start-up or on first use and never destroyed during the run.
template <class T>
class CGSingleton {
 public:
  virtual ~CGSingleton() = default;

  // Creates the instance when there is none yet; returns it.
  static T* Create() {
    if (!s_instance) s_instance = new T();
    return s_instance;
  }

  // The instance, or null before it is created.
  static T* GetInstance() { return s_instance; }

  static inline T* s_instance = nullptr;
};
