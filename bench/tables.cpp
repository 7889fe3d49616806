// Loading every data table of resources/ against TinyXML's parse of the same files alone, in the same run.
// Both read the file bytes from memory, so the ratio is what the tables add to the parse. Printed as a ratio
// after the runs.

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardExp.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/data/StrategyExp.h"
#include "common/GameCommon.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/data/CGCommonConfig.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/rank/CGDailyRankConfig.h"
#include "core/reward/CGRewardManager.h"
#include "core/shop/CGPayManager.h"
#include "core/table/CGBagConfig.h"
#include "core/table/CGPlayerExpConfig.h"
#include "core/table/CGVipManager.h"

namespace {

struct Table {
  const char* file;
  std::function<void(const std::string& path)> load;
};

std::vector<Table> tables() {
  return {
      {"CardBaseInfo.xml", [](const std::string& p) { cardbattle::CardBaseInfo::LoadXml(p); }},
      {"LevelInfo.xml", [](const std::string& p) { CGLevelInfoManager::Create()->Load(p); }},
      {"ExpConfig.xml", [](const std::string& p) { CGPlayerExpConfig::Create()->Load(p); }},
      {"CardExpConfig.xml", [](const std::string& p) { cardbattle::CardExp::Create()->Load(p); }},
      {"StrategyExpConfig.xml", [](const std::string& p) { cardbattle::StrategyExp::Create()->Load(p); }},
      {"NumberConfig.xml", [](const std::string& p) { cardbattle::NumberConfig::Create()->Load(p); }},
      {"Rewards.xml", [](const std::string& p) { CGRewardManager::Create()->Load(p); }},
      {"CommonConfig.xml", [](const std::string& p) { CGCommonConfig::Create()->Load(p); }},
      {"Pay.xml", [](const std::string& p) { CGPayManager::Create()->Load(p); }},
      {"DailyRank.xml", [](const std::string& p) { CGDailyRankConfig::Create()->Load(p); }},
      {"Bag.xml", [](const std::string& p) { CGBagConfig::Create()->Load(p); }},
      {"VipReward.xml", [](const std::string& p) { CGVipManager::Create()->Load(p); }},
      {"SpecialBossLevelInfo.xml", [](const std::string& p) { CGBossShowInfoManager::Create()->Load(p); }},
      {"SpecialBossLevelInfo.xml", [](const std::string& p) { CGBossEventInfoManager::Create()->Load(p); }},
      {"Inscription.xml", [](const std::string& p) { cardbattle::InscriptionBaseInfo::LoadXml(p); }},
  };
}

// The files' bytes, read once from resources/.
std::map<std::string, std::string>& files() {
  static std::map<std::string, std::string> contents;
  if (contents.empty()) {
    for (const Table& table : tables()) {
      std::string& data = contents[table.file];
      if (!GameCommon::ReadFileFromDisk(std::string(GAME_RESOURCES_DIR) + "/" + table.file, data)) {
        std::fprintf(stderr, "cannot read %s\n", table.file);
      }
    }
  }
  return contents;
}

void serveFromMemory() {
  files();
  GameCommon::SetFileReader([](const std::string& path, std::string& data) {
    auto found = files().find(path);
    if (found == files().end()) return false;
    data = found->second;
    return true;
  });
  GameCommon::SetLogSink([](const char*) {});
}

void BM_ParseOnly(benchmark::State& state) {
  serveFromMemory();
  std::vector<Table> all = tables();
  for (auto _ : state) {
    for (const Table& table : all) {
      std::string data;
      GameCommon::ReadFileData(table.file, data);
      TiXmlDocument document;
      document.Parse(data.c_str());
      benchmark::DoNotOptimize(document.RootElement());
    }
  }
}

void BM_LoadTables(benchmark::State& state) {
  serveFromMemory();
  std::vector<Table> all = tables();
  for (auto _ : state) {
    for (const Table& table : all) table.load(table.file);
    benchmark::DoNotOptimize(CGLevelInfoManager::GetInstance()->GetLevelInfo(101));
  }
}

BENCHMARK(BM_ParseOnly);
BENCHMARK(BM_LoadTables);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nratio to TinyXML's parse alone in this run:\n");
  reporter.printRatio("BM_LoadTables", "BM_ParseOnly", "(target <= 1.50x)");
  benchmark::Shutdown();
  return 0;
}
