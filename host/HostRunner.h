#pragma once

#include <functional>
#include <memory>
#include <string>

#include "HostOptions.h"
#include "InputScript.h"
#include "ScreenshotRecorder.h"

namespace zivo {
class Application;
}

// Plays the Android side on Linux: starts the renderer (which creates and runs the application on the first
// start), feeds it frames at the director's frame interval and the scripted touches and keys, and prints a
// short trace.
class HostRunner {
 public:
  using ApplicationFactory = std::function<std::unique_ptr<zivo::Application>()>;

  HostRunner(HostOptions options, ApplicationFactory factory);
  ~HostRunner();

  // The process exit code: 0 after the frames ran (or the director ended), 1 when the start failed.
  int run();

 private:
  bool startRenderer();
  void play(const InputScript::Event& event);
  // Taps the centre of the first node of that name on screen.
  void tapNode(const std::string& name);
  void trace(int frame) const;

  HostOptions m_options;
  ApplicationFactory m_factory;
  std::unique_ptr<zivo::Application> m_application;
  InputScript m_input;
  std::unique_ptr<ScreenshotRecorder> m_screenshots;
};
