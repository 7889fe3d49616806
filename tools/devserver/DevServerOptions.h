#pragma once

#include <string>

// Ways the server misbehaves, for tests. The per-request faults (delay, HTTP error, truncated or corrupt
// frame, wrong reply class) hit the next `count` game requests (-1: every one); the day shift moves the
// server's clock by whole days for as long as it is set.
struct DevFaults {
  int delayMs = 0;
  int httpStatus = 0;  // answer with this status and no envelope
  bool truncateFrame = false;
  bool corruptFrame = false;
  bool wrongClass = false;  // a successful reply of another class
  int count = -1;
  int dayShift = 0;

  bool Any() const { return delayMs > 0 || httpStatus > 0 || truncateFrame || corruptFrame || wrongClass; }
};

struct DevServerOptions {
  int port = 0;  // 0: a free port
  std::string root;
  std::string resources;
  unsigned seed = 1;
  int listVersion = 1000000;
  DevFaults faults;

  static constexpr const char* kUsage =
      "usage: devserver [--port N] [--root DIR] [--resources DIR] [--seed N] [--list-version N]\n"
      "                 [--delay-ms N] [--http-error STATUS] [--truncate] [--corrupt] [--wrong-class]\n"
      "                 [--fault-count N] [--day-shift N]\n";

  // False (with a message in `error`) for an unknown option or a missing or bad value.
  bool Parse(int argc, const char* const* argv, std::string& error);
};
