#pragma once

#include <vector>

namespace zivo {

class KeypadDelegate;

enum KeypadKey { E_KEY_BACK, E_KEY_MENU };

// Hands the back and menu keys to every registered delegate in the order of registration. Adding or
// removing delegates during a dispatch is safe (an added one is first called by the next key); a
// delegate's engine object is retained while it runs.
class KeypadDispatcher {
 public:
  void addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  void removeAllDelegates();
  bool hasDelegate(const KeypadDelegate* delegate) const;
  // False when no delegate was registered.
  bool dispatchKey(KeypadKey key);

 private:
  struct Entry {
    KeypadDelegate* delegate;
    bool removed;
  };
  void collect();

  std::vector<Entry> m_delegates;
  int m_dispatching = 0;
};

}  // namespace zivo
