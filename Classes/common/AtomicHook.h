#pragma once

#include <memory>
#include <utility>

// A replaceable process-wide callback that any thread may call while another installs a new one.
template <class Function>
class AtomicHook {
 public:
  // The installed callback, or null when none is installed.
  std::shared_ptr<const Function> get() const { return std::atomic_load(&m_slot); }

  // Installs `next` (an empty function clears the slot); returns the callback it replaced.
  Function set(Function next) {
    std::shared_ptr<const Function> slot;
    if (next) slot = std::make_shared<const Function>(std::move(next));
    std::shared_ptr<const Function> previous = std::atomic_exchange(&m_slot, std::move(slot));
    return previous ? *previous : Function();
  }

 private:
  std::shared_ptr<const Function> m_slot;
};
