/*
 * Turns the host's command line into HostOptions and checks the folders and files it names. Each
 * option is registered with its help text and its target field, then one parse fills the fields,
 * and checkPaths looks at the paths last. The values already in the options when parse is called
 * are the defaults, both for the run and in the help text. A result of -1 means the run can go on;
 * any other is the exit status.
 */
#include "HostOptions.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "CommandLine.h"
#include "HostBattleEntry.h"
#include "PathCheck.h"

namespace {

// Width and height are written only after both numbers pass, so a refused text leaves the old size
// in place. "640x960" gives 640 and 960; "640", "x960" and "640x" are refused by the position test
// alone.
bool readSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  char* end = nullptr;
  long w = std::strtol(text.c_str(), &end, 10);
  // The number has to end exactly at the x, so "64a0x960" is refused although strtol reads 64 from
  // it. A number too large for long is clamped by strtol and then fails the 8192 limit.
  if (end != text.c_str() + x || w < 1 || w > 8192) return false;
  long h = std::strtol(text.c_str() + x + 1, &end, 10);
  // Anything after the height is refused too: "640x960px" stops at the p instead of the end of the
  // text.
  if (*end != '\0' || h < 1 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The reason a path option cannot be used, or empty.
std::string checkPaths(HostOptions& options) {
  // The checks stop at the first path that fails, and its reason goes into the message. Resources
  // and the writable folder are always checked; for the other three an empty text means the option
  // was not given.
  std::string reason;
  if (!PathCheck::IsFolder(options.resources, reason))
    return "--resources " + options.resources + ": " + reason;
  if (!options.configRoot.empty() && !PathCheck::IsFolder(options.configRoot, reason)) {
    return "--config " + options.configRoot + ": " + reason;
  }
  if (!PathCheck::IsWritableFolder(options.writable, reason))
    return "--writable " + options.writable + ": " + reason;
  std::error_code error;
  // Resolved against the current directory, so the path still means the same folder if that
  // directory changes later. It comes after the check, so a refusal quotes the path as it was
  // typed.
  options.writable = std::filesystem::absolute(options.writable, error).string();
  if (!options.inputScript.empty() && !PathCheck::IsReadableFile(options.inputScript, reason)) {
    return "--input " + options.inputScript + ": " + reason;
  }
  if (!options.screenshotDir.empty() && !PathCheck::IsWritableFolder(options.screenshotDir, reason)) {
    return "--screenshot " + options.screenshotDir + ": " + reason;
  }
  return "";
}

}  // namespace

int HostOptions::parse(int argc, const char* const* argv, HostOptions& options) {
  // Built before parsing, while the fields still hold the defaults; afterwards the help would show
  // the values given instead.
  const std::string size = std::to_string(options.frameWidth) + "x" + std::to_string(options.frameHeight);
  CommandLine line(
      "game-host", "[options]",
      "Runs the game library on Linux as the Android side would: starts the renderer, steps frames at\n"
      "the director's interval, plays scripted touches and keys, answers the platform SDK.");
  line.addNumber(
      "--frames", "N",
      "frames to run (default " + std::to_string(options.frames) + "; in a window, until it is closed)",
      options.frames, 0, 100000000);
  line.addNumber(
      "--trace-every", "N",
      "print a frame line every N frames, 0 for none (default " + std::to_string(options.traceEvery) + ")",
      options.traceEvery, 0, 100000000);
  // The callback keeps a reference to options and fills two fields from one value, which is why
  // this is not a plain number option. The error text it sets says what was wrong.
  line.addValue("--size", "WxH", "the frame size in pixels (default " + size + ")",
                [&options](const std::string& value, std::string& error) {
                  if (readSize(value, options.frameWidth, options.frameHeight)) return true;
                  error = "--size " + value + ": not WIDTHxHEIGHT (1 to 8192 each)";
                  return false;
                });
  line.addText("--resources", "DIR", "the packaged resources (default " + options.resources + ")",
               options.resources);
  line.addText("--config", "DIR",
               "a folder searched before the resources, for a ClientConfig.xml that names\n"
               "another server (default: none)",
               options.configRoot);
  line.addText("--writable", "DIR",
               "the game's writable folder, made when missing (default ./" + options.writable + ")",
               options.writable);
  line.addText("--input", "FILE", "touches and keys to play at given frames (default: none)",
               options.inputScript);
  line.addText("--screenshot", "DIR", "write a picture of each screen entered and of the end (default: none)",
               options.screenshotDir);
  // The kinds are checked by HostBattleEntry::IsKind, so a new kind has to be added there as well
  // as in this help text.
  line.addValue("--battle", "demo|story",
                "at the login screen, enter the battle screen instead: the demo battle\n"
                "of FirstBattle.xml, or a story battle of a new guest at the stand-in server (default: none)",
                [&options](const std::string& value, std::string& error) {
                  if (HostBattleEntry::IsKind(value)) {
                    options.battle = value;
                    return true;
                  }
                  error = "--battle " + value + ": not demo or story";
                  return false;
                });
  line.addNumber("--battle-speed", "N",
                 "the battle speed 1, 2 or 3 the player chose before, as the battle screen\n"
                 "keeps it (default: the writable folder's choice)",
                 options.battleSpeed, 1, 3);
  line.addFlag("--realtime", "pace the frames to the wall clock (default: as fast as they run)",
               options.realtime);
  line.addFlag("--window",
               "show the frames in a desktop window, paced to the wall clock: the mouse touches,\n"
               "Escape is the back key, closing it ends the run (default: headless)",
               options.window);
  line.addFlag("--quiet", "print nothing of the host's own (default: frame lines, taps, the end)",
               options.quiet);
  line.addFlag("--verbose", "also print the debug lines of the engine and the game and the platform calls",
               options.verbose);
  line.addNote(
      "The game reads its server addresses from ClientConfig.xml. The packaged one names\n"
      "http://127.0.0.1:8600, where nothing listens unless a stand-in server does: start\n"
      "`devserver --port 8600`, or write a ClientConfig.xml naming your devserver's address into a folder\n"
      "and pass it with --config (scripts/run.sh does this on a free port).");
  line.addNote(
      "Exit status: 0 after the frames ran or the game stopped, 1 when the application did not start,\n"
      "2 for a bad option or path.");
  // A negative code means that parsing leaves the run to go on. Otherwise the code is returned
  // before any path is looked at.
  int exit = line.exitCode(line.parse(argc, argv));
  if (exit >= 0) return exit;
  // Kept apart from the number because a given value equal to the default would look the same as
  // none, and in a window the default is to run until it is closed.
  options.framesGiven = line.given("--frames");
  std::string reason = checkPaths(options);
  if (!reason.empty()) return line.refuse(reason);
  return -1;
}
