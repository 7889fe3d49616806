#pragma once

// The progress of a screen's slide: 0 shown, 1 slid out, moving at five per second, so that a whole slide
// takes 0.2 s of frame time.
class CGSlideProgress {
 public:
  static constexpr float kRate = 5;  // progress per second

  void StartIn() { m_progress = 1; }
  void StartOut() { m_progress = 0; }
  // One frame of the slide in (towards 0) or out (towards 1); false once it has arrived.
  bool StepIn(float delta);
  bool StepOut(float delta);
  float Get() const { return m_progress; }

 private:
  float m_progress = 0;
};
