// replay: re-runs a battle from its inputs without a screen and prints its outcome. See `replay --help` and
// docs/battle.md.

#include <cstdio>
#include <string>

#include "CommandLine.h"
#include "PathCheck.h"
#include "cardbattle/data/BattleTables.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/BattleTrace.h"
#include "cardbattle/replay/ReadableBattleTrace.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "common/GameCommon.h"
#include "common/SocketPackageIn.h"

namespace {

// The values here are the defaults; the command line overwrites only what is given.
struct Options {
  bool trace = false;
  bool rawTrace = false;
  bool wire = false;
  bool verbose = false;
  std::string resources = GAME_RESOURCES_DIR;
  std::string file;
};

// Fills the replay from XML, or from the binary record when wire is set. False covers a file that
// cannot be read, one that is too large and one that does not parse, so the caller reports them
// all with one message.
bool ReadReplay(const Options& options, cardbattle::CardBattleReplayInfo& replay) {
  if (!options.wire) return replay.LoadFromXml(options.file);
  std::string bytes;
  if (!GameCommon::ReadFileData(options.file, bytes)) return false;
  // Checked before the bytes go into the package, whose limit this is.
  if (bytes.size() > static_cast<size_t>(SocketPackageIn::kMaxPackageSize)) return false;
  // Static storage keeps the package off the stack; each call assigns it afresh, so nothing
  // carries over from an earlier read.
  static SocketPackageIn in;
  in = SocketPackageIn(bytes.data(), bytes.size(), 0);
  return replay.parse(&in) == 1;
}

// Puts the comma before every name but the first: "a" and "b" give "a, b", and an empty list gives
// an empty text.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Both traces get this function as their output, so their lines go to stdout ahead of the result.
void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CommandLine line(
      "replay", "[options] FILE",
      "Re-runs a battle from its inputs without a screen, as the server does to check an outcome, and\n"
      "prints the result (0 lost, 1 won, 2 won with a special condition failed), the half-turns\n"
      "played and both walls. FILE is a replay file (root Replay, as \"LastReplay.xml\").");
  line.addFlag("--trace", "first print the battle for people: one line per event, skill run and table read",
               options.trace);
  line.addFlag("--raw-trace", "first print the compact trace the golden tests compare (see docs/battle.md)",
               options.rawTrace);
  line.addFlag("--wire", "FILE is the wire form of a replay record instead", options.wire);
  // The help text is built before parsing, so it shows the built-in folder even when the option
  // changes it.
  line.addText("--resources", "DIR", "the data tables (default " + options.resources + ")",
               options.resources);
  line.addFlag("--verbose", "print the rules engine's log lines (table loading, narration) on stderr",
               options.verbose);
  line.setOperands("FILE", 1, 1);
  line.addNote(
      "Exit status: 0 when the battle ran to its end, 1 when it did not, 2 for a bad option, a file\n"
      "that cannot be read, tables that do not load or a replay naming cards they lack.");
  if (int exit = line.exitCode(line.parse(argc, argv)); exit >= 0) return exit;
  // The operand limits of 1 and 1 guarantee that one word is there once parse has let the run go
  // on.
  options.file = line.operands().front();
  if (options.trace && options.rawTrace) return line.refuse("--trace and --raw-trace: choose one");
  std::string reason;
  // Paths are checked before the tables load, so a mistyped one gets its own reason instead of a
  // loading failure.
  if (!PathCheck::IsFolder(options.resources, reason))
    return line.refuse("--resources " + options.resources + ": " + reason);
  if (!PathCheck::IsReadableFile(options.file, reason)) return line.refuse(options.file + ": " + reason);
  // Must come before the load, or the table messages would already be on stderr.
  if (!options.verbose) GameCommon::SetLogSink([](const char*) {});

  std::vector<std::string> failed = cardbattle::BattleTables::Load(options.resources);
  if (!failed.empty())
    return line.refuse("--resources " + options.resources + ": the tables did not load: " + Joined(failed));
  cardbattle::CardBattleReplayInfo replay;
  if (!ReadReplay(options, replay)) return line.refuse(options.file + ": not a readable replay");
  // Looks the replay's definitions up in the loaded tables, so it has to follow the load; it comes
  // before Build so that a gap ends in a refusal naming what is missing.
  std::vector<std::string> missing = cardbattle::ReplayRunner::MissingDefinitions(replay);
  if (!missing.empty()) {
    return line.refuse(options.file + ": the tables of " + options.resources + " do not define " +
                       Joined(missing));
  }

  std::unique_ptr<cardbattle::CardBattle> battle = cardbattle::ReplayRunner::Build(replay);
  cardbattle::ReplayRunner::Outcome outcome;
  // Each trace object is made before Run and lives in the same block, so it exists for the whole
  // battle and is gone before the result is printed.
  if (options.trace) {
    cardbattle::ReadableBattleTrace trace(*battle, Print);
    outcome = cardbattle::ReplayRunner::Run(*battle);
  } else if (options.rawTrace) {
    cardbattle::BattleTrace trace(*battle, Print);
    outcome = cardbattle::ReplayRunner::Run(*battle);
  } else {
    outcome = cardbattle::ReplayRunner::Run(*battle);
  }
  std::printf("result %d\n", outcome.result);
  std::printf("turns %d\n", outcome.turns);
  std::printf("wall1 %d/%d\n", outcome.wall1, outcome.maxWall1);
  std::printf("wall2 %d/%d\n", outcome.wall2, outcome.maxWall2);
  // The result lines above are printed in this case too, so a script should read the exit status
  // before relying on them.
  if (!outcome.finished) std::printf("unfinished after %d steps\n", outcome.steps);
  // The status tells whether the battle ended, not who won: a lost battle that finished still
  // exits with 0.
  return outcome.finished ? 0 : 1;
}
