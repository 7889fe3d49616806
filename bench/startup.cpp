// From finished launching to the switch to screen 1, with the sample resource pack and the stand-in server on
// loopback, split into the update (launch, logo, update list and changed files), the loading of every data
// table and the script start. Each part is printed as a ratio to reading the pack's files from disk once,
// measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioPrinter.h"
#include "common/GameCommon.h"
#include "core/config/CGClientConfig.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/script/ScriptEngineManager.h"
#include "startup/CGApplication.h"
#include "startup/update/CGUpdateLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
constexpr double kTimeoutSeconds = 30;

struct Phases {
  double update = 0;
  double tables = 0;
  double scripts = 0;
  bool reached = false;
};

std::unique_ptr<DevServer>& ServerSlot() {
  static std::unique_ptr<DevServer> server;
  return server;
}

DevServer& Server() {
  std::unique_ptr<DevServer>& server = ServerSlot();
  if (!server) {
    DevGame::LoadTables(GAME_RESOURCES_DIR);
    DevServerOptions options;
    options.root = (fs::temp_directory_path() / "bench_startup_updates").string();
    fs::remove_all(options.root);
    fs::copy(DEVSERVER_SAMPLE_DIR, options.root, fs::copy_options::recursive);
    server = std::make_unique<DevServer>(options);
    server->Start();
  }
  return *server;
}

void StopServer() {
  if (ServerSlot()) ServerSlot()->Stop();
}

void Quiet() {
  zivo::setLogSink([](const std::string&) {});
  GameCommon::SetLogSink([](const char*) {});
}

// A device that starts for the first time: no settings, no downloads.
void FreshDevice() {
  zivo::ScriptEngineManager::getInstance().removeScriptEngine();
  zivo::Director::getInstance()->reset();
  CGScreenFactories::Clear();
  zivo::FileUtils::setInstance(nullptr);
  zivo::FileUtils* files = zivo::FileUtils::getInstance();
  // The pictures the sample pack lacks come from the build's placeholder art, as in the host: without them the
  // start background never ends its first animation, and the update never starts.
  files->setSearchRoots({GAME_RESOURCES_DIR, GAME_PLACEHOLDER_ART_DIR});
  std::string writable = (fs::temp_directory_path() / "bench_startup_device").string();
  fs::remove_all(writable);
  fs::create_directories(writable);
  files->setWritablePath(writable);
  zivo::GLView::getInstance()->setFrameSize(640, 960);
}

// Steps frames until `done` holds; false on the timeout.
template <class Done>
bool StepUntil(Done done) {
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(kTimeoutSeconds));
  while (!done()) {
    if (Clock::now() > deadline) return false;
    zivo::Director::getInstance()->mainLoop(kFrame);
    std::this_thread::yield();
  }
  return true;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

Phases StartOnce() {
  FreshDevice();
  Phases phases;
  const Clock::time_point launched = Clock::now();
  CGApplication application;
  if (!application.run()) return phases;
  CGClientConfig* config = CGClientConfig::GetInstance();
  config->m_updateUrl = Server().Address() + "/update/";
  config->m_gameOpenUrl = Server().Address() + "/gameopen";
  auto screen = [] {
    LoginScene* scene = LoginScene::GetRunning();
    return scene ? dynamic_cast<CGUpdateLayer*>(scene->GetLayer(0)) : nullptr;
  };
  // The notice board waits for a tap: closed as soon as it shows, as by a player who does not read it.
  auto pastTheBoard = [&] {
    CGUpdateLayer* update = screen();
    if (update && update->GetBillboard()) update->onBillboardLoginLayerClose(update->GetBillboard());
    return update && update->IsLoadingConfig();
  };
  if (!StepUntil(pastTheBoard)) return phases;
  const Clock::time_point updated = Clock::now();
  if (!StepUntil([&] { return screen()->GetLoader().IsLoaded(); })) return phases;
  const Clock::time_point loaded = Clock::now();
  if (!StepUntil([&] { return !screen()->IsLoadingConfig(); })) return phases;
  const Clock::time_point started = Clock::now();
  phases = Phases{Seconds(launched, updated), Seconds(updated, loaded), Seconds(loaded, started), true};
  zivo::Director::getInstance()->reset();
  return phases;
}

void RunPhase(benchmark::State& state, double Phases::*part) {
  Quiet();
  for (auto _ : state) {
    Phases phases = StartOnce();
    if (!phases.reached) {
      state.SkipWithError("the start did not reach screen 1");
      break;
    }
    state.SetIterationTime(phases.*part);
  }
}

void BM_StartUpdate(benchmark::State& state) { RunPhase(state, &Phases::update); }
void BM_StartTables(benchmark::State& state) { RunPhase(state, &Phases::tables); }
void BM_StartScripts(benchmark::State& state) { RunPhase(state, &Phases::scripts); }

// The baseline: every file of the pack read once from disk.
void BM_ReadPack(benchmark::State& state) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(GAME_RESOURCES_DIR)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().string());
  }
  std::vector<char> bytes;
  for (auto _ : state) {
    for (const std::string& path : paths) {
      zivo::FileUtils::readWholeFile(path, bytes, zivo::FileUtils::kDefaultMaxFileSize);
      benchmark::DoNotOptimize(bytes.data());
    }
  }
}

BENCHMARK(BM_ReadPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpdate)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartTables)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartScripts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("parts of the start, as ratios to reading the pack once in this run:");
  const benchsupport::Measure pack{"BM_ReadPack", ""};
  printer.Print(
      {"", {"BM_StartUpdate/iterations:3/manual_time", ""}, "", pack, 0, "(logo frames, list, files)"});
  printer.Print({"", {"BM_StartTables/iterations:3/manual_time", ""}, "", pack, 0, "(every data table)"});
  printer.Print(
      {"", {"BM_StartScripts/iterations:3/manual_time", ""}, "", pack, 0, "(plugins, scripts, LoadConfig)"});
  // The runs are over: the server's threads end before the program's statics go.
  StopServer();
}
