// One frame of a scene of 2,000 nodes with 500 running actions and 200 per-frame callbacks, against a bare
// walk over the same node tree measured in the same run; also at 1,000, 4,000 and 8,000 nodes with actions
// and callbacks in the same proportion, to show that a frame grows linearly with its tree. The same tree
// without actions and callbacks shows what the visit alone costs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/DesignScreen.h"
#include "bench/support/RatioPrinter.h"
#include "engine/zivo.h"

namespace {

// Per 1,000 nodes below the scene: 20 groups of 49 sprites, 250 actions, 100 callbacks.
constexpr int kGroupsPerThousand = 20;
// A group is a node as well, so a thousand is 20 * (1 + 49). Change this and the group count
// together, or the sizes no longer match the trees.
constexpr int kNodesPerGroup = 49;
constexpr int kActionsPerThousand = 250;
constexpr int kCallbacksPerThousand = 100;
// PrintFigures looks up one BM_EngineFrame run for each size here, so the list must agree with the
// Arg calls of that benchmark. The smallest comes first, as it is the reference of the second
// table.
constexpr int kSizes[] = {1000, 2000, 4000, 8000};
constexpr int kMainSize = 2000;
constexpr double kMaxFrameToWalk = 3;
constexpr float kFrame = 1.0f / 60;

struct BenchScene {
  zivo::Scene* scene = nullptr;
  long callbackRuns = 0;
};

enum class Motion { kMoving, kStatic };

BenchScene buildScene(int thousands, Motion motion = Motion::kMoving) {
  zivo::Director* director = benchsupport::ResetToDesignScreen();

  std::vector<unsigned char> pixels(4 * 4 * 4, 255);
  zivo::Texture2D* texture =
      zivo::Texture2D::createWithData(pixels.data(), pixels.size(), zivo::Texture2D::E_PIXEL_RGBA8888, 4, 4);

  BenchScene bench;
  bench.scene = zivo::Scene::create();
  std::vector<zivo::Node*> leaves;
  for (int g = 0; g < kGroupsPerThousand * thousands; ++g) {
    zivo::Node* group = zivo::Node::create();
    group->setPosition(static_cast<float>(g * 16), static_cast<float>(g * 24));
    // Orders cycle through 0 to 2 here and 0 to 4 for the sprites, so children are not added in
    // drawing order and the tree has several layers to keep sorted.
    bench.scene->addChild(group, g % 3);
    for (int i = 0; i < kNodesPerGroup; ++i) {
      zivo::Sprite* sprite = zivo::Sprite::createWithTexture(texture);
      sprite->setPosition(static_cast<float>(i * 13 % 640), static_cast<float>(i * 7 % 960));
      group->addChild(sprite, i % 5);
      leaves.push_back(sprite);
    }
  }
  // For a static scene both loops below run zero times, while the tree itself is built the same.
  const int moving = motion == Motion::kMoving ? thousands : 0;
  for (int i = 0; i < kActionsPerThousand * moving; ++i) {
    // Every third leaf gets one action. The index stays below 750 per thousand nodes against 980
    // leaves, so it does not wrap and no leaf gets two.
    zivo::Node* node = leaves[static_cast<size_t>(i * 3) % leaves.size()];
    // One pass takes 1.25 seconds and its two moves cancel out, so sprites do not drift however
    // long the run is; only the rotation adds up, by 90 degrees a pass. Repeating forever keeps
    // the number of running actions constant.
    node->runAction(zivo::RepeatForever::create(zivo::Sequence::create(
        zivo::MoveBy::create(0.5f, zivo::Vec2(10, 0)), zivo::RotateBy::create(0.25f, 90),
        zivo::MoveBy::create(0.5f, zivo::Vec2(-10, 0)))));
  }
  long* runs = &bench.callbackRuns;
  for (int i = 0; i < kCallbacksPerThousand * moving; ++i) {
    // Every seventh leaf from the second on gets a callback: 1, 8, 15 and so forth. The highest
    // index is 694 per thousand nodes, so leaves do not repeat here either, though some, such as
    // leaf 15, have an action too.
    zivo::Node* node = leaves[static_cast<size_t>(i * 7 + 1) % leaves.size()];
    node->schedule([runs](float) { ++*runs; }, "tick");
  }
  director->runWithScene(bench.scene);
  director->mainLoop(kFrame);
  return bench;
}

// Reads one field of each node, so that the walk has to touch the node's memory and not just the
// lists of children.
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
  // Both the count and the sum are handed to DoNotOptimize, as the compiler could otherwise drop
  // walks whose results nobody uses.
  for (int i = 0; i < walks; ++i) benchmark::DoNotOptimize(bareWalk(root, sum));
  auto elapsed = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(sum);
  return std::chrono::duration<double, std::nano>(elapsed).count() / walks;
}

void measureFrames(benchmark::State& state, Motion motion) {
  // The argument is in nodes and the builder takes thousands, so the division loses any remainder:
  // 2000 gives 2, but 1500 would give 1.
  BenchScene bench = buildScene(static_cast<int>(state.range(0) / 1000), motion);
  zivo::Director* director = zivo::Director::getInstance();
  // The loop is timed by hand as well, because the ratio to the walk needs the mean frame time
  // inside this function.
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) director->mainLoop(kFrame);
  double frameNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  // Walks the tree the frames have just used, and must come before the reset, which ends the
  // scene's run.
  double walkNs = nanosecondsPerWalk(bench.scene);
  state.counters["us_per_frame"] = frameNs / 1000;
  state.counters["us_per_walk"] = walkNs / 1000;
  state.counters["frame_to_walk"] = frameNs / walkNs;
  state.counters["nodes"] = static_cast<double>(director->getRenderer()->getVisitedNodes());
  director->reset();
}

void BM_EngineFrame(benchmark::State& state) { measureFrames(state, Motion::kMoving); }
BENCHMARK(BM_EngineFrame)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->ArgName("nodes")
    ->Unit(benchmark::kMicrosecond);

void BM_EngineFrameStatic(benchmark::State& state) { measureFrames(state, Motion::kStatic); }
BENCHMARK(BM_EngineFrameStatic)->Arg(kMainSize)->ArgName("nodes")->Unit(benchmark::kMicrosecond);

// Must match the name the library builds from the function, ArgName and Arg, as in
// "BM_EngineFrame/nodes:2000"; otherwise the lookups find nothing.
std::string runName(int size) { return "BM_EngineFrame/nodes:" + std::to_string(size); }

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("a frame, as a ratio to a bare walk of the same tree in this run:");
  for (int size : kSizes) {
    const std::string run = runName(size);
    const std::string nodes =
        std::to_string(static_cast<long>(printer.Value({run, "nodes"}).value_or(0))) + " nodes";
    // Only the row of 2,000 nodes carries the limit of 3; the others pass 0 and are there for
    // comparison.
    printer.Print({"frame, " + nodes,
                   {run, "us_per_frame"},
                   "a bare walk of its nodes",
                   {run, "us_per_walk"},
                   size == kMainSize ? kMaxFrameToWalk : 0,
                   ""});
  }
  const std::string still = "BM_EngineFrameStatic/nodes:" + std::to_string(kMainSize);
  printer.Print({"frame without actions or callbacks, " +
                     std::to_string(static_cast<long>(printer.Value({still, "nodes"}).value_or(0))) + " nodes",
                 {still, "us_per_frame"},
                 "a bare walk of its nodes",
                 {still, "us_per_walk"},
                 0,
                 "the visit alone"});
  printer.Heading("the frame per node, as a ratio to the frame per node of the smallest tree (linear: 1x):");
  const std::string smallest = runName(kSizes[0]);
  std::optional<double> smallestFrame = printer.Value({smallest, "us_per_frame"});
  std::optional<double> smallestNodes = printer.Value({smallest, "nodes"});
  // Without the smallest run, as when a filter leaves it out, there is nothing to divide by, so
  // the rows of this table are skipped.
  if (!smallestFrame || !smallestNodes || *smallestNodes <= 0) return;
  for (int size : kSizes) {
    const std::string run = runName(size);
    std::optional<double> frame = printer.Value({run, "us_per_frame"});
    std::optional<double> nodes = printer.Value({run, "nodes"});
    // A size that was not run loses only its own row.
    if (!frame || !nodes || *nodes <= 0 || *smallestFrame <= 0) continue;
    char note[64];
    // Microseconds become nanoseconds before the division: 50 us over 2,000 nodes prints as 25.0
    // ns per node.
    std::snprintf(note, sizeof note, "%.1f ns per node", *frame * 1000 / *nodes);
    // With 20 us for 1,000 nodes and 44 us for 2,000, the ratio is 0.022 / 0.020, or 1.1. The
    // smallest tree is compared with itself and gives 1.
    printer.PrintRatio("frame per node, " + std::to_string(static_cast<long>(*nodes)) + " nodes",
                       "the same, " + std::to_string(static_cast<long>(*smallestNodes)) + " nodes",
                       (*frame / *nodes) / (*smallestFrame / *smallestNodes), 0, note);
  }
}
