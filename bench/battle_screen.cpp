// The battle screen playing the demo battle of the sample pack as a replay at speed 3, frame by frame at 60
// frames a second of game time: the frames per second of wall time with drawing off (the frame's update and
// visit only) and with the software renderer drawing every frame. The frame's shares: the rules engine (the
// same battle stepped alone), drawing (the renderer's picture), and the effects with the board's update (the
// rest, less a frame of the finished board without effects). Each figure is a ratio to a baseline of the same
// run: the drawn frame to the undrawn one, each share to the whole frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/CardBattleLayer.h"
#include "battle/GameEffectManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/DesignScreen.h"
#include "bench/support/RatioPrinter.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/sound/CGSoundManager.h"
#include "engine/zivo.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSpeed = 3;
constexpr int kBoardFrames = 600;

using Clock = std::chrono::steady_clock;

double Nanos(Clock::time_point since) {
  return std::chrono::duration<double, std::nano>(Clock::now() - since).count();
}

const cardbattle::CardBattleReplayInfo& Demo() {
  static cardbattle::CardBattleReplayInfo demo;
  static bool loaded = false;
  if (!loaded) {
    zivo::FileUtils::getInstance()->setSearchRoots({GAME_RESOURCES_DIR "/", GAME_PLACEHOLDER_ART_DIR "/"});
    // The settings the screen writes go to a folder of the run, not into the current folder.
    const std::filesystem::path writable = std::filesystem::temp_directory_path() / "bench_battle_screen";
    std::filesystem::create_directories(writable);
    zivo::FileUtils::getInstance()->setWritablePath(writable.string());
    cardbattle::CardBaseInfo::LoadXml(GAME_RESOURCES_DIR "/CardBaseInfo.xml");
    cardbattle::CardSkill::LoadXml(GAME_RESOURCES_DIR "/CardSkill.xml");
    cardbattle::CardBattleStrategy::LoadXml(GAME_RESOURCES_DIR "/Strategy.xml");
    cardbattle::InscriptionBaseInfo::LoadXml(GAME_RESOURCES_DIR "/Inscription.xml");
    cardbattle::NumberConfig::Create()->Load(GAME_RESOURCES_DIR "/NumberConfig.xml");
    loaded = demo.LoadFromXml(GAME_RESOURCES_DIR "/FirstBattle.xml");
  }
  return demo;
}

struct BattleRun {
  long frames = 0;
  double frameNs = 0;  // mainLoop of every frame, summed
  double drawNs = 0;   // renderFrame of every frame, summed
  double boardNs = 0;  // one frame of the finished board, no effects
  bool finished = false;
};

// Plays the demo battle once on a fresh root scene.
BattleRun PlayOnScreen(bool draw) {
  zivo::Director* director = benchsupport::ResetToDesignScreen();
  const cardbattle::CardBattleReplayInfo& demo = Demo();
  GameCommon::RemoveLogSink();
  zivo::setDebugLog(false);
  CGSoundManager::Create();
  CGScreenFactories::SetScreen(LoginScene::kBattleScreen, &CGScreenFactories::Make<CardBattleLayer>);
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  model->m_currentReplayInfo = demo;
  model->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_REPLAY;
  zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", kSpeed);
  LoginScene* scene = LoginScene::create();
  director->runWithScene(scene);
  director->mainLoop(kFrame);
  scene->EnterLayer(-1, LoginScene::kBattleScreen, nullptr, false);

  BattleRun run;
  zivo::Renderer* renderer = director->getRenderer();
  auto screen = [&] { return dynamic_cast<CardBattleLayer*>(scene->GetLayer(LoginScene::kBattleScreen)); };
  for (long i = 0; i < 100000; ++i) {
    auto start = Clock::now();
    director->mainLoop(kFrame);
    run.frameNs += Nanos(start);
    if (draw) {
      start = Clock::now();
      benchmark::DoNotOptimize(renderer->renderFrame().data());
      run.drawNs += Nanos(start);
    }
    ++run.frames;
    CardBattleLayer* layer = screen();
    if (layer && layer->GetBattle() && layer->GetBattle()->m_isOver && layer->IsEnding()) {
      run.finished = true;
      break;
    }
  }
  // The finished board without effects, for what the board itself costs a frame.
  GameEffectManager::Instance()->Clear();
  for (int i = 0; i < 120; ++i) director->mainLoop(kFrame);
  auto start = Clock::now();
  for (int i = 0; i < kBoardFrames; ++i) director->mainLoop(kFrame);
  run.boardNs = Nanos(start) / kBoardFrames;
  CGScreenFactories::Clear();
  director->reset();
  return run;
}

// The same battle stepped by the rules engine alone, as often as the screen steps it.
double EngineNanosPerBattle() {
  const cardbattle::CardBattleReplayInfo& demo = Demo();
  auto start = Clock::now();
  constexpr int kBattles = 20;
  for (int i = 0; i < kBattles; ++i) {
    auto battle = cardbattle::ReplayRunner::Build(demo);
    benchmark::DoNotOptimize(cardbattle::ReplayRunner::Run(*battle).result);
  }
  return Nanos(start) / kBattles;
}

void Report(benchmark::State& state, bool draw) {
  BattleRun total;
  long battles = 0;
  for (auto _ : state) {
    BattleRun run = PlayOnScreen(draw);
    total.frames += run.frames;
    total.frameNs += run.frameNs;
    total.drawNs += run.drawNs;
    total.boardNs += run.boardNs;
    total.finished = run.finished;
    ++battles;
  }
  const double frameNs = (total.frameNs + total.drawNs) / static_cast<double>(total.frames);
  const double engineNs =
      EngineNanosPerBattle() * static_cast<double>(battles) / static_cast<double>(total.frames);
  const double boardNs = total.boardNs / static_cast<double>(battles);
  const double drawNs = total.drawNs / static_cast<double>(total.frames);
  double effectsNs = total.frameNs / static_cast<double>(total.frames) - engineNs - boardNs;
  if (effectsNs < 0) effectsNs = 0;
  state.counters["us_per_frame"] = frameNs / 1000;
  state.counters["frames_per_second"] = 1e9 / frameNs;
  state.counters["frames_per_battle"] = static_cast<double>(total.frames) / static_cast<double>(battles);
  state.counters["us_engine"] = engineNs / 1000;
  state.counters["us_effects"] = effectsNs / 1000;
  state.counters["us_drawing"] = drawNs / 1000;
  state.counters["finished"] = total.finished ? 1 : 0;
}

void BM_BattleScreenUndrawn(benchmark::State& state) { Report(state, false); }
void BM_BattleScreenDrawn(benchmark::State& state) { Report(state, true); }
// Each iteration is a whole battle.
BENCHMARK(BM_BattleScreenUndrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleScreenDrawn)->Unit(benchmark::kMillisecond);

std::string FpsNote(const benchsupport::RatioPrinter& printer, const char* run) {
  const double fps = printer.Value({run, "frames_per_second"}).value_or(0);
  const double frames = printer.Value({run, "frames_per_battle"}).value_or(0);
  return std::to_string(static_cast<long>(fps)) + " frames/s, " + std::to_string(static_cast<long>(frames)) +
         " frames a battle";
}

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("the battle screen playing a battle at speed 3:");
  printer.Print(
      {"frame drawn by the software renderer",
       {"BM_BattleScreenDrawn", "us_per_frame"},
       "frame with drawing off",
       {"BM_BattleScreenUndrawn", "us_per_frame"},
       0,
       FpsNote(printer, "BM_BattleScreenDrawn") + "; undrawn " + FpsNote(printer, "BM_BattleScreenUndrawn")});
  printer.Heading("shares of the frame (drawing off, then drawn):");
  for (const char* run : {"BM_BattleScreenUndrawn", "BM_BattleScreenDrawn"}) {
    for (const auto& [part, counter] :
         {std::pair{"rules engine", "us_engine"}, std::pair{"effects", "us_effects"},
          std::pair{"drawing", "us_drawing"}}) {
      const double us = printer.Value({run, counter}).value_or(0);
      const double whole = printer.Value({run, "us_per_frame"}).value_or(0);
      char note[96];
      std::snprintf(note, sizeof note, "%.3f us of %.3f us (%.2f %%)", us, whole,
                    whole > 0 ? 100 * us / whole : 0);
      printer.Print({std::string(part) + " (" + run + ")",
                     {run, counter},
                     "the whole frame",
                     {run, "us_per_frame"},
                     0,
                     note});
    }
  }
}
