#pragma once

#include <cstddef>

namespace zivo {

// A receiver of the input method: at most one is attached at a time (see IMEDispatcher). A delegate that is
// destroyed while attached detaches itself.
class IMEDelegate {
 public:
  virtual ~IMEDelegate();

  virtual bool canAttachWithIME() { return true; }
  virtual void didAttachWithIME() {}
  virtual bool canDetachWithIME() { return true; }
  virtual void didDetachWithIME() {}
  virtual void insertText(const char* text, size_t length) = 0;
  virtual void deleteBackward() = 0;
};

}  // namespace zivo
