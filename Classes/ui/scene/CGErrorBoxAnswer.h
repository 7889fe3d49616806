#pragma once

#include "engine/base/Ref.h"

class CGDefaultErrorDisplay;

// The answer target of one plain error box: it remembers the box's own code, so that two boxes queued one
// after the other each act on their code when confirmed.
class CGErrorBoxAnswer : public zivo::Ref {
 public:
  static CGErrorBoxAnswer* create(CGDefaultErrorDisplay* display, int code);
  ~CGErrorBoxAnswer() override;

  bool onConfirm(void* answer);
  int GetCode() const { return m_code; }

 private:
  CGErrorBoxAnswer(CGDefaultErrorDisplay* display, int code);

  CGDefaultErrorDisplay* m_display = nullptr;
  int m_code;
};
