#pragma once

#include <cstddef>
#include <string>

namespace zivo {

class IMEDelegate;

// The input method, played by the program: the keyboard is "shown" while a delegate is attached, and the host
// or a test types into it with dispatchInsertText / dispatchDeleteBackward ("\n" is the return key).
// Main thread only.
class IMEDispatcher {
 public:
  static IMEDispatcher& getInstance();

  // Detaches the delegate attached before (when it lets go); false when either side refuses.
  bool attachDelegateWithIME(IMEDelegate* delegate);
  bool detachDelegateWithIME(IMEDelegate* delegate);
  IMEDelegate* getAttachedDelegate() const { return m_attached; }
  bool isKeyboardShown() const { return m_attached != nullptr; }

  void dispatchInsertText(const char* text, size_t length);
  void dispatchInsertText(const std::string& text) { dispatchInsertText(text.data(), text.size()); }
  void dispatchDeleteBackward();

  // Called by a dying delegate.
  void forgetDelegate(IMEDelegate* delegate);

 private:
  IMEDispatcher() = default;
  IMEDelegate* m_attached = nullptr;
};

}  // namespace zivo
