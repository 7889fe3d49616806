// replay: re-runs a battle from its inputs without a screen and prints its outcome.
//
//   replay [--trace] [--wire] [--resources DIR] FILE
//
// FILE is a replay file (root Replay), or with --wire the wire form of a CardBattleReplayInfo. The data tables
// are read from DIR (default: the sample resource pack). Prints the result (0 lost, 1 won, 2 won with a special
// condition failed), the half-turns played and both walls; --trace first prints one line per event and per
// random-table read. Exits with 0 when the battle ran to its end, 1 when it did not, 2 for bad arguments or input.

#include <cstdio>
#include <cstring>
#include <string>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/BattleTrace.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "common/GameCommon.h"
#include "common/SocketPackageIn.h"

namespace {

struct Options {
  bool trace = false;
  bool wire = false;
  std::string resources = GAME_RESOURCES_DIR;
  std::string file;
};

int Usage() {
  std::fprintf(stderr, "usage: replay [--trace] [--wire] [--resources DIR] FILE\n");
  return 2;
}

bool ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0) {
      options.trace = true;
    } else if (std::strcmp(argv[i], "--wire") == 0) {
      options.wire = true;
    } else if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
      options.resources = argv[++i];
    } else if (argv[i][0] == '-' || !options.file.empty()) {
      return false;
    } else {
      options.file = argv[i];
    }
  }
  return !options.file.empty();
}

void LoadTables(const std::string& folder) {
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  cardbattle::CardBattleStrategy::LoadXml(base + "Strategy.xml");
  cardbattle::CardSkill::LoadXml(base + "CardSkill.xml");
  cardbattle::CardBaseInfo::LoadXml(base + "CardBaseInfo.xml");
  cardbattle::NumberConfig::Create()->Load(base + "NumberConfig.xml");
  cardbattle::InscriptionBaseInfo::LoadXml(base + "Inscription.xml");
}

bool ReadReplay(const Options& options, cardbattle::CardBattleReplayInfo& replay) {
  if (!options.wire) return replay.LoadFromXml(options.file);
  std::string bytes;
  if (!GameCommon::ReadFileData(options.file, bytes)) return false;
  if (bytes.size() > static_cast<size_t>(SocketPackageIn::kMaxPackageSize)) return false;
  static SocketPackageIn in;
  in = SocketPackageIn(bytes.data(), bytes.size(), 0);
  return replay.parse(&in) == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) return Usage();
  LoadTables(options.resources);
  cardbattle::CardBattleReplayInfo replay;
  if (!ReadReplay(options, replay)) {
    std::fprintf(stderr, "replay: cannot read %s\n", options.file.c_str());
    return 2;
  }
  std::unique_ptr<cardbattle::CardBattle> battle = cardbattle::ReplayRunner::Build(replay);
  cardbattle::ReplayRunner::Outcome outcome;
  if (options.trace) {
    cardbattle::BattleTrace trace(*battle, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    outcome = cardbattle::ReplayRunner::Run(*battle);
  } else {
    outcome = cardbattle::ReplayRunner::Run(*battle);
  }
  std::printf("result %d\n", outcome.result);
  std::printf("turns %d\n", outcome.turns);
  std::printf("wall1 %d/%d\n", outcome.wall1, outcome.maxWall1);
  std::printf("wall2 %d/%d\n", outcome.wall2, outcome.maxWall2);
  if (!outcome.finished) std::printf("unfinished after %d steps\n", outcome.steps);
  return outcome.finished ? 0 : 1;
}
