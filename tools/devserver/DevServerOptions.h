#pragma once

#include <string>

// Ways the server misbehaves, for tests. The per-request faults (delay, HTTP error, truncated or corrupt
// frame, wrong reply class, bare refusal) hit the next `count` game requests (-1: every one); the day shift
// moves the server's clock by whole days for as long as it is set.
struct DevFaults {
  int delayMs = 0;
  int httpStatus = 0;  // answer with this status and no envelope
  bool truncateFrame = false;
  bool corruptFrame = false;
  bool wrongClass = false;  // a successful reply of another class
  // Not 0: the request is refused with a bare reply (protocol code 1) carrying the request's index and this
  // result code, as the game server refuses a request it does not take.
  int refuseCode = 0;
  int count = -1;
  int dayShift = 0;

  bool Any() const {
    return delayMs > 0 || httpStatus > 0 || truncateFrame || corruptFrame || wrongClass || refuseCode != 0;
  }
};

struct DevServerOptions {
  int port = 0;  // 0: a free port
  std::string root;
  std::string resources;
  unsigned seed = 1;
  int listVersion = 1000000;
  DevFaults faults;
  // The game library's log lines (table loading, refused frames) go to stderr.
  bool verbose = false;
  // New players start as players who have played for a week (DevCollection::SetVeteran).
  bool veteran = false;

  // Reads the command line over the defaults already set and checks the folders it names. The exit code when
  // the program stops here: 0 after --help, 2 after a one-line refusal on stderr; -1 to run.
  int Parse(int argc, const char* const* argv);
};
