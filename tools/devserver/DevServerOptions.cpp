/*
 * Turns the command line into the server's options. The options are bound to the fields of the
 * struct, so the values set before the call serve as the defaults in the help text and stay in
 * force where an option is absent. After parsing, the seed is copied back and both folders are
 * checked; the result tells the caller to run or to exit.
 */
#include "DevServerOptions.h"

#include "CommandLine.h"
#include "PathCheck.h"

int DevServerOptions::Parse(int argc, const char* const* argv) {
  CommandLine line(
      "devserver", "[options]",
      "The stand-in game server on loopback (127.0.0.1) for the desktop host and the tests: it answers\n"
      "the game's requests from an in-memory state and serves an update folder under /update/.\n"
      "Prints \"listening on http://127.0.0.1:PORT\" once it serves; runs until stopped.");
  // The seed is unsigned but is parsed as an int, so it goes through a local. Its upper limit is
  // the largest int, so copying it back loses nothing.
  int seedValue = static_cast<int>(seed);
  line.addNumber("--port", "N", "the port, 0 for a free one (default " + std::to_string(port) + ")", port, 0,
                 65535);
  line.addText("--root", "DIR", "the update folder served under /update/ (default " + root + ")", root);
  line.addText("--resources", "DIR", "the data tables the answers use (default " + resources + ")",
               resources);
  line.addNumber("--seed", "N",
                 "seed of the random tables it hands out (default " + std::to_string(seed) + ")", seedValue,
                 0, 2147483647);
  line.addNumber(
      "--list-version", "N",
      "version written into the served UpdateFileList.bin (default " + std::to_string(listVersion) + ")",
      listVersion, 0, 2147483647);
  line.addNumber("--delay-ms", "N", "fault: answer game requests N ms late (default 0)", faults.delayMs, 0,
                 600000);
  line.addNumber("--http-error", "STATUS",
                 "fault: answer game requests with this HTTP status (default: none)", faults.httpStatus, 400,
                 599);
  line.addFlag("--truncate", "fault: cut reply frames in half", faults.truncateFrame);
  line.addFlag("--corrupt", "fault: invert the payload bytes of reply frames", faults.corruptFrame);
  line.addFlag("--wrong-class", "fault: answer with a successful reply of another class", faults.wrongClass);
  // The range starts at 1 because 0 in the field means no refusal.
  line.addNumber("--refuse", "CODE",
                 "fault: refuse game requests with a bare reply of this result code (default: none)",
                 faults.refuseCode, 1, 2147483647);
  // The count goes down only on /game requests and only while a fault is set; 0 switches these
  // faults off, and -1 is never counted down. The day shift does not depend on it.
  line.addNumber("--fault-count", "N", "the faults hit the next N game requests, -1 for all (default -1)",
                 faults.count, -1, 2147483647);
  line.addNumber("--day-shift", "N", "move the server's clock by N days (default 0)", faults.dayShift, -3650,
                 3650);
  line.addFlag("--verbose", "print the game library's log lines (default: only the server's own lines)",
               verbose);
  line.addFlag("--veteran",
               "new players start as after a week of play: the tutorial done, level 10, seven login days and "
               "more cards (default: as on the first day)",
               veteran);
  line.addNote(
      "Exit status: 0 after a stop (SIGINT, SIGTERM), 1 when the port cannot be listened on (in use),\n"
      "2 for a bad option, folder or table.");
  int exit = line.exitCode(line.parse(argc, argv));
  // A negative value means that parsing found no reason to stop.
  if (exit >= 0) return exit;
  seed = static_cast<unsigned>(seedValue);
  std::string reason;
  // Checked whether named or left at the default, so a default folder must exist as well. The
  // first bad folder ends the run.
  if (!PathCheck::IsFolder(root, reason)) return line.refuse("--root " + root + ": " + reason);
  if (!PathCheck::IsFolder(resources, reason)) return line.refuse("--resources " + resources + ": " + reason);
  return -1;
}
