/*
 * Feeds hand-built SDL events to the window input and compares what the engine's dispatchers
 * deliver with a journal of expected lines. The fixture registers one probe for touches and keys,
 * while the input method is attached only by the test that types. Each play clears the journal but
 * keeps the same WindowInput, so touch and close state carries over from one play to the next
 * within a test.
 */
#include "host/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/IMEDelegate.h"
#include "engine/text/IMEDispatcher.h"
#include "support/EngineTest.h"

namespace {

// Writes every touch (in design points), key and input-method call it gets to a journal.
class InputProbe : public zivo::TouchDelegate, public zivo::KeypadDelegate, public zivo::IMEDelegate {
 public:
  bool touchBegan(zivo::Touch* touch) override {
    note("began", touch);
    return true;
  }
  void touchMoved(zivo::Touch* touch) override { note("moved", touch); }
  void touchEnded(zivo::Touch* touch) override { note("ended", touch); }
  void touchCancelled(zivo::Touch* touch) override { note("cancelled", touch); }
  void keyBackClicked() override { journal.push_back("back"); }
  void keyMenuClicked() override { journal.push_back("menu"); }
  void insertText(const char* text, size_t length) override {
    std::string typed(text, length);
    // A lone newline is what the return keys deliver; it is spelled out so that a failed
    // comparison stays readable.
    journal.push_back("text " + (typed == "\n" ? std::string("<return>") : typed));
  }
  void deleteBackward() override { journal.push_back("delete"); }

  std::vector<std::string> journal;

 private:
  void note(const char* what, zivo::Touch* touch) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %.0f %.0f", what, touch->getLocation().x, touch->getLocation().y);
    journal.push_back(line);
  }
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  // The empty braces zero the event first, so fields that are not set here read as 0 rather than
  // as stack garbage.
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}
SDL_Event mouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  return mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button);
}
SDL_Event mouseUp(int x, int y) { return mouseButton(SDL_MOUSEBUTTONUP, x, y); }
SDL_Event mouseMove(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}
SDL_Event windowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}
SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}
SDL_Event typed(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The text field is a fixed array inside the event. SDL_strlcpy cuts longer text to fit and
  // still terminates it.
  SDL_strlcpy(event.text.text, text, sizeof event.text.text);
  return event;
}

class WindowInputTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zivo::Director* director = zivo::Director::getInstance();
    // The base fixture has to be set up before the dispatchers are used. They get a plain pointer
    // to a member of the fixture, which lives until after TearDown.
    director->getTouchDispatcher()->addTargetedDelegate(&m_probe, 0, true);
    director->getKeypadDispatcher()->addDelegate(&m_probe);
  }
  void TearDown() override {
    // Runs after every test, also those that never attached the probe, so that the shared
    // input-method dispatcher does not keep a pointer to a probe that is about to be destroyed.
    zivo::IMEDispatcher::getInstance().detachDelegateWithIME(&m_probe);
    EngineTest::TearDown();
  }

  // Plays the events into a window of 1040 x 960, where the 640 x 960 picture starts 200 pixels in.
  std::vector<std::string> play(const std::vector<SDL_Event>& events) {
    // The height fits exactly, so the scale is 1 and a distance in window pixels is the same
    // distance in frame pixels; only the 200 pixel shift and the flipped y axis remain.
    WindowLayout layout = WindowLayout::fit(640, 960, 1040, 960);
    m_probe.journal.clear();
    for (const SDL_Event& event : events) m_input.handle(event, layout);
    return m_probe.journal;
  }

  using Journal = std::vector<std::string>;
  InputProbe m_probe;
  WindowInput m_input;
};

// The move before the press leaves no line, since no finger is down yet. The later point (530,
// 390) becomes 530 - 200 = 330 and 960 - 390 = 570.
TEST_F(WindowInputTest, TheLeftButtonIsAFingerInFramePixels) {
  // Window (520, 380) is frame (320, 380), design (320, 580) from the bottom left.
  EXPECT_EQ(play({mouseMove(500, 300), mouseDown(520, 380), mouseMove(530, 390), mouseUp(530, 390)}),
            (Journal{"began 320 580", "moved 330 570", "ended 330 570"}));
  EXPECT_FALSE(m_input.isTouching());
  // The release is of the left button, so this also covers a release that no touch preceded.
  EXPECT_EQ(play({mouseDown(520, 380, SDL_BUTTON_RIGHT), mouseUp(520, 380)}), Journal{})
      << "other buttons touch nothing";
  // Whether a touch starts is decided at the press: x = 100 is left of the picture, and moving
  // into it afterwards does not begin one.
  EXPECT_EQ(play({mouseDown(100, 380), mouseMove(520, 380), mouseUp(520, 380)}), Journal{})
      << "a press on the side wallpaper touches nothing";
}

TEST_F(WindowInputTest, ATouchThatLeavesTheWindowIsCancelled) {
  // The cancel repeats the last point inside the window, 300 - 200 = 100, and not the point at -4.
  // Coming back with the button still held starts nothing new.
  EXPECT_EQ(play({mouseDown(520, 380), mouseMove(300, 380), mouseMove(-4, 380), mouseMove(520, 380),
                  mouseUp(520, 380)}),
            (Journal{"began 320 580", "moved 100 580", "cancelled 100 580"}))
      << "the touch may cross the wallpaper; past the window's edge it ends, and the rest of the press is "
         "ignored";
  EXPECT_EQ(play({mouseDown(520, 380), windowEvent(SDL_WINDOWEVENT_LEAVE), mouseUp(520, 380)}),
            (Journal{"began 320 580", "cancelled 320 580"}));
  // y = 1000 is below the 960 pixel window, so the move itself cancels and the release adds no
  // second line.
  EXPECT_EQ(play({mouseDown(520, 380), mouseMove(520, 1000), mouseUp(520, 1000)}),
            (Journal{"began 320 580", "cancelled 320 580"}));
  EXPECT_EQ(play({windowEvent(SDL_WINDOWEVENT_LEAVE), mouseDown(520, 380), mouseUp(520, 380)}),
            (Journal{"began 320 580", "ended 320 580"}))
      << "leaving without a touch cancels nothing";
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndTypingGoesToTheInputMethod) {
  // The repeat flag is ignored for Escape but not for backspace, where a held key goes on
  // deleting, as the last check of this test shows.
  EXPECT_EQ(play({keyDown(SDLK_ESCAPE), keyDown(SDLK_ESCAPE, true)}), Journal{"back"})
      << "a held key is one press";
  EXPECT_EQ(play({typed("ab"), keyDown(SDLK_BACKSPACE), keyDown(SDLK_RETURN)}), Journal{})
      << "nothing is typed while no field has the input method";
  ASSERT_TRUE(zivo::IMEDispatcher::getInstance().attachDelegateWithIME(&m_probe));
  // The three escaped bytes are one UTF-8 character and must arrive in one piece. The plain letter
  // key adds nothing, because letters come in through text events; taking both would type them
  // twice.
  EXPECT_EQ(play({typed("ab"), typed("\xe5\x90\x8d"), keyDown(SDLK_BACKSPACE), keyDown(SDLK_BACKSPACE, true),
                  keyDown(SDLK_KP_ENTER), keyDown(SDLK_a)}),
            (Journal{"text ab", "text \xe5\x90\x8d", "delete", "delete", "text <return>"}));
}

TEST_F(WindowInputTest, ClosingTheWindowIsRemembered) {
  EXPECT_FALSE(m_input.isCloseRequested());
  play({windowEvent(SDL_WINDOWEVENT_RESIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_FALSE(m_input.isCloseRequested());
  play({windowEvent(SDL_WINDOWEVENT_CLOSE)});
  EXPECT_TRUE(m_input.isCloseRequested());

  // The flag on m_input is already set by now, so a new instance is needed to show that SDL_QUIT
  // sets it too.
  WindowInput other;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  other.handle(quit, WindowLayout::fit(640, 960, 640, 960));
  EXPECT_TRUE(other.isCloseRequested());
}

}  // namespace
