#pragma once

#include <string>

// What the desktop host is asked to do, from its command line.
struct HostOptions {
  // Headless: 300 unless given. In a window: until the window is closed unless given.
  int frames = 300;
  bool framesGiven = false;
  int traceEvery = 60;
  int frameWidth = 640;
  int frameHeight = 960;
  std::string resources;
  // The game's writable folder (settings, downloads, replays); made when missing.
  std::string writable = "writable";
  // Optional file of scripted touches and keys (see InputScript).
  std::string inputScript;
  // Where pictures of the screen go (ScreenshotRecorder); empty: none.
  std::string screenshotDir;
  std::string battle;  // "demo" or "story": the host enters the battle screen where the road asks for screen 1
  // 1..3: the battle speed the player chose before (the user default "speed_new"); 0 keeps it.
  int battleSpeed = 0;
  // A resource root searched after all others, for placeholder art; empty: none.
  std::string placeholderArt;
  // A folder searched before the resources (a ClientConfig.xml naming a local server, say); empty: none.
  std::string configRoot;
  // Frames are paced to the wall clock at the director's interval, so that the HTTP and loading threads
  // have the time they would have on a device.
  bool realtime = false;
  // Frames are shown in a desktop window, which gives the touches and keys (HostWindow).
  bool window = false;
  bool quiet = false;
  // The engine's and the game's debug lines and the platform calls are printed too.
  bool verbose = false;

  // Reads the command line over the defaults already set and checks the paths it names (the writable folder
  // is made and written to). The exit code when the program stops here: 0 after --help, 2 after a one-line
  // refusal on stderr; -1 to run.
  static int parse(int argc, const char* const* argv, HostOptions& options);
};
