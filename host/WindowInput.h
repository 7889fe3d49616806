#pragma once

#include "WindowLayout.h"
#include "engine/base/Vec2.h"

union SDL_Event;

// The window's mouse and keyboard as the phone's touch screen and keys: the left button is finger 0 (down,
// move, up, in frame pixels through the view; a touch that leaves the window, or whose window loses the
// focus, is cancelled and the rest of that press ignored; a press beside the picture touches nothing), Escape
// is the back key, typed text, Backspace and Return go to the input method (and so to the focused text field
// or edit box). Closing the window is remembered for the host.
class WindowInput {
 public:
  // `layout` is the window's layout when the event arrived.
  void handle(const SDL_Event& event, const WindowLayout& layout);
  bool isCloseRequested() const { return m_closeRequested; }
  bool isTouching() const { return m_touching; }

 private:
  void cancelTouch();

  bool m_touching = false;
  // The frame pixel the touch was last seen at.
  zivo::Vec2 m_last;
  bool m_closeRequested = false;
};
