#pragma once

#include "engine/platform/Application.h"

// The application the host runs until the game's own application is linked in: a small scene with a label,
// a sliding box and a once-a-second tick, enough to show frames, actions and timers working.
class DemoApplication : public zivo::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
