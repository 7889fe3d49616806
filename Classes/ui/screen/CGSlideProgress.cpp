/*
 * Moves the slide by frame time and clamps any overshoot: StepOut(0.05) from 0.95 reaches 1.2,
 * stores 1 and answers false.
 */
#include "ui/screen/CGSlideProgress.h"

bool CGSlideProgress::StepIn(float delta) {
  m_progress -= kRate * delta;
  if (m_progress > 0) return true;
  m_progress = 0;
  return false;
}

bool CGSlideProgress::StepOut(float delta) {
  m_progress += kRate * delta;
  if (m_progress < 1) return true;
  m_progress = 1;
  return false;
}
