#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostBattleEntry.h"
#include "HostOptions.h"
#include "HostWindow.h"
#include "InputScript.h"
#include "ScreenshotRecorder.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace zivo {
class Application;
}

// Plays the Android side on Linux: starts the renderer (which creates and runs the application on the first
// start), feeds it frames at the director's frame interval and the scripted touches and keys, and prints a
// short trace. With a window, each frame is shown in it and its mouse and keys come in before the frame;
// closing it sends the application to the background and ends the game.
class HostRunner {
 public:
  using ApplicationFactory = std::function<std::unique_ptr<zivo::Application>()>;

  HostRunner(HostOptions options, ApplicationFactory factory);
  ~HostRunner();

  // The process exit code: 0 after the frames ran (or the director ended, or the window closed, or the game
  // asked for a screen that is not built: a headless run ends there), 1 when the start failed.
  int run();

  // The steps of run(), unpaced, for a caller that plays the frames itself.
  // False (after a message) when the host cannot start.
  bool start();
  // One frame; false when the run is over instead (the frames are done, the game or the window closed).
  bool playFrame();
  // The last pictures; after a closed window, the game's end.
  void finish();

  // Frames played so far.
  int getFrame() const { return m_frame; }
  HostWindow* getWindow() const { return m_window.get(); }

 private:
  bool startRenderer();
  bool framesDone() const;
  // Says once where the game asked for a screen that is not built; true when the run ends there.
  bool endsAtMissingScreen();
  void closeWindow();
  void play(const InputScript::Event& event);
  // Taps the centre of the first node of that name on screen.
  void tapNode(const std::string& name);
  // The next tap-when of the input script, once its node is shown.
  void playWaitingTap(int frame);
  void trace(int frame) const;

  HostOptions m_options;
  ApplicationFactory m_factory;
  std::unique_ptr<zivo::Application> m_application;
  InputScript m_input;
  std::vector<InputScript::Event> m_waitingTaps;
  size_t m_nextWaitingTap = 0;
  int m_lastWaitingTapFrame = -InputScript::kWaitGapFrames;
  zivo::Vec2 m_waitingTapPlace;  // where the waiting tap's node stands, since m_waitingTapSince
  int m_waitingTapSince = 0;
  std::unique_ptr<ScreenshotRecorder> m_screenshots;
  zivo::RefPtr<HostBattleEntry> m_battle;
  std::unique_ptr<HostWindow> m_window;
  int m_frame = 0;
  bool m_over = false;
  bool m_windowClosed = false;
  std::string m_missingScreen;
  bool m_missingReported = false;
};
