// Loading every data table of the start-up load order (CGDataLoader::Tables) against TinyXML's parse of the
// same files alone, in the same run. Both read the file bytes from memory, so the ratio is what the tables
// add to the parse. Printed as a ratio after the runs.

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench/support/BenchMain.h"
#include "bench/support/RatioPrinter.h"
#include "common/GameCommon.h"
#include "core/level/CGLevelInfoManager.h"
#include "engine/platform/FileUtils.h"
#include "startup/CGStartupSingletons.h"
#include "startup/update/CGDataLoader.h"

namespace {

// The bytes of the files of the load order that resources/ has, read once. A table without a file of its own
// ("SpecialLevelShow.xml" is built from the level table) is only loaded.
std::map<std::string, std::string>& files() {
  static std::map<std::string, std::string> contents;
  if (contents.empty()) {
    for (const CGDataLoader::Table& table : CGDataLoader::Tables()) {
      std::string data;
      if (GameCommon::ReadFileFromDisk(std::string(GAME_RESOURCES_DIR) + "/" + table.m_file, data)) {
        contents[table.m_file] = data;
      }
    }
  }
  return contents;
}

void serveFromMemory() {
  files();
  // The dialog table reads the user defaults when it is made: a writable folder outside the source tree.
  zivo::FileUtils::getInstance()->setWritablePath(
      (std::filesystem::temp_directory_path() / "bench_tables").string());
  CGStartupSingletons::CreateAll();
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
  for (auto _ : state) {
    for (const CGDataLoader::Table& table : CGDataLoader::Tables()) {
      std::string data;
      if (!GameCommon::ReadFileData(table.m_file, data)) continue;
      TiXmlDocument document;
      document.Parse(data.c_str());
      benchmark::DoNotOptimize(document.RootElement());
    }
  }
}

void BM_LoadTables(benchmark::State& state) {
  serveFromMemory();
  for (auto _ : state) {
    for (const CGDataLoader::Table& table : CGDataLoader::Tables()) table.m_load(table.m_file);
    benchmark::DoNotOptimize(CGLevelInfoManager::GetInstance()->GetLevelInfo(101));
  }
}

BENCHMARK(BM_ParseOnly);
BENCHMARK(BM_LoadTables);

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("ratio to TinyXML's parse alone in this run:");
  printer.Print({"", {"BM_LoadTables", ""}, "", {"BM_ParseOnly", ""}, 1.50, ""});
}
