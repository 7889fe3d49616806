/*
 * Turns SDL events into engine touches, key presses and text input. A press inside the picture
 * opens a touch, and m_touching then decides whether later motion and release events count. m_last
 * follows the touch in frame pixels, so that a cancel can report a position even when the event
 * that caused it has none.
 */
#include "WindowInput.h"

#include <SDL.h>

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/text/IMEDispatcher.h"

namespace {
constexpr int kFinger = 0;

zivo::GLView* view() { return zivo::GLView::getInstance(); }

void handleKey(const SDL_KeyboardEvent& key) {
  zivo::IMEDispatcher& ime = zivo::IMEDispatcher::getInstance();
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      // Held keys repeat: Escape and Return act once per press, while Backspace goes on deleting.
      if (!key.repeat) zivo::Director::getInstance()->getKeypadDispatcher()->dispatchKey(zivo::E_KEY_BACK);
      break;
    case SDLK_BACKSPACE:
      ime.dispatchDeleteBackward();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!key.repeat) ime.dispatchInsertText("\n");
      break;
    default:
      break;
  }
}
}  // namespace

void WindowInput::handle(const SDL_Event& event, const WindowLayout& layout) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      const SDL_MouseButtonEvent& button = event.button;
      // A second press while a touch is open is ignored, as there is only one finger.
      if (button.button != SDL_BUTTON_LEFT || m_touching || !layout.picture.contains(button.x, button.y))
        break;
      m_touching = true;
      m_last = layout.toFrame(button.x, button.y);
      view()->handleTouchBegan(kFinger, m_last.x, m_last.y);
      break;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      if (!m_touching) break;
      // The test is against the window and not the picture, so a drag may go on over the side
      // bands, with frame coordinates below zero or past the frame's size.
      if (!layout.isInsideWindow(motion.x, motion.y)) {
        cancelTouch();
        break;
      }
      m_last = layout.toFrame(motion.x, motion.y);
      view()->handleTouchMoved(kFinger, m_last.x, m_last.y);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      if (button.button != SDL_BUTTON_LEFT || !m_touching) break;
      // A release outside the window ends as a cancel at the last inside point, not as a tap.
      if (!layout.isInsideWindow(button.x, button.y)) {
        cancelTouch();
        break;
      }
      m_touching = false;
      m_last = layout.toFrame(button.x, button.y);
      view()->handleTouchEnded(kFinger, m_last.x, m_last.y);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        if (m_touching) cancelTouch();
      } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        m_closeRequested = true;
      }
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      zivo::IMEDispatcher::getInstance().dispatchInsertText(event.text.text, SDL_strlen(event.text.text));
      break;
    case SDL_QUIT:
      m_closeRequested = true;
      break;
    default:
      break;
  }
}

void WindowInput::cancelTouch() {
  // With the flag down, motion and release events are dropped until the next press.
  m_touching = false;
  view()->handleTouchCancelled(kFinger, m_last.x, m_last.y);
}
