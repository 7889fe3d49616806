// One frame of a scene of 2,000 nodes with 500 running actions and 200 per-frame callbacks, against a bare
// walk over the same node tree measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/DesignScreen.h"
#include "bench/support/RatioPrinter.h"
#include "engine/zivo.h"

namespace {

constexpr int kGroups = 40;
constexpr int kNodesPerGroup = 49;  // with the groups: 2,000 nodes below the scene
constexpr int kActions = 500;
constexpr int kCallbacks = 200;
constexpr float kFrame = 1.0f / 60;

struct BenchScene {
  zivo::Scene* scene = nullptr;
  long callbackRuns = 0;
};

BenchScene buildScene() {
  zivo::Director* director = benchsupport::ResetToDesignScreen();

  std::vector<unsigned char> pixels(4 * 4 * 4, 255);
  zivo::Texture2D* texture =
      zivo::Texture2D::createWithData(pixels.data(), pixels.size(), zivo::Texture2D::E_PIXEL_RGBA8888, 4, 4);

  BenchScene bench;
  bench.scene = zivo::Scene::create();
  std::vector<zivo::Node*> leaves;
  for (int g = 0; g < kGroups; ++g) {
    zivo::Node* group = zivo::Node::create();
    group->setPosition(static_cast<float>(g * 16), static_cast<float>(g * 24));
    bench.scene->addChild(group, g % 3);
    for (int i = 0; i < kNodesPerGroup; ++i) {
      zivo::Sprite* sprite = zivo::Sprite::createWithTexture(texture);
      sprite->setPosition(static_cast<float>(i * 13 % 640), static_cast<float>(i * 7 % 960));
      group->addChild(sprite, i % 5);
      leaves.push_back(sprite);
    }
  }
  for (int i = 0; i < kActions; ++i) {
    zivo::Node* node = leaves[static_cast<size_t>(i * 3) % leaves.size()];
    node->runAction(zivo::RepeatForever::create(zivo::Sequence::create(
        zivo::MoveBy::create(0.5f, zivo::Vec2(10, 0)), zivo::RotateBy::create(0.25f, 90),
        zivo::MoveBy::create(0.5f, zivo::Vec2(-10, 0)))));
  }
  long* runs = &bench.callbackRuns;
  for (int i = 0; i < kCallbacks; ++i) {
    zivo::Node* node = leaves[static_cast<size_t>(i * 7 + 1) % leaves.size()];
    node->schedule([runs](float) { ++*runs; }, "tick");
  }
  director->runWithScene(bench.scene);
  director->mainLoop(kFrame);
  return bench;
}

size_t bareWalk(const zivo::Node* node, float& sum) {
  size_t count = 1;
  sum += node->getPositionX();
  for (const zivo::Node* child : node->getChildren()) count += bareWalk(child, sum);
  return count;
}

double nanosecondsPerWalk(const zivo::Node* root) {
  float sum = 0;
  const int walks = 2000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < walks; ++i) benchmark::DoNotOptimize(bareWalk(root, sum));
  auto elapsed = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(sum);
  return std::chrono::duration<double, std::nano>(elapsed).count() / walks;
}

void BM_EngineFrame(benchmark::State& state) {
  BenchScene bench = buildScene();
  zivo::Director* director = zivo::Director::getInstance();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) director->mainLoop(kFrame);
  double frameNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  double walkNs = nanosecondsPerWalk(bench.scene);
  state.counters["us_per_frame"] = frameNs / 1000;
  state.counters["us_per_walk"] = walkNs / 1000;
  state.counters["frame_to_walk"] = frameNs / walkNs;
  state.counters["nodes"] = static_cast<double>(director->getRenderer()->getVisitedNodes());
  director->reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("a frame, as a ratio to a bare walk of the same tree in this run:");
  const std::string nodes =
      std::to_string(static_cast<long>(printer.Value({"BM_EngineFrame", "nodes"}).value_or(0))) + " nodes";
  printer.Print({"frame",
                 {"BM_EngineFrame", "us_per_frame"},
                 "a bare walk of its nodes",
                 {"BM_EngineFrame", "us_per_walk"},
                 0,
                 nodes});
}
