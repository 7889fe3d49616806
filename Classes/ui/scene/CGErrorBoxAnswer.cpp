/*
 * Binds a plain error box's confirmation to the code it was built with; the target retains the
 * display from construction to destruction, so a late confirmation still finds it.
 */
#include "ui/scene/CGErrorBoxAnswer.h"

#include "ui/scene/CGDefaultErrorDisplay.h"

CGErrorBoxAnswer* CGErrorBoxAnswer::create(CGDefaultErrorDisplay* display, int code) {
  auto* answer = new CGErrorBoxAnswer(display, code);
  answer->autorelease();
  return answer;
}

CGErrorBoxAnswer::CGErrorBoxAnswer(CGDefaultErrorDisplay* display, int code) : m_code(code) {
  zivo::assignRetained(m_display, display);
}

CGErrorBoxAnswer::~CGErrorBoxAnswer() { zivo::releaseAndClear(m_display); }

bool CGErrorBoxAnswer::onConfirm(void*) {
  m_display->ConfirmError(m_code);
  return true;
}
