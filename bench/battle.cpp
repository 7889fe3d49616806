// Whole battles of the sample pack, stepped with ExecTurn as the battle screen steps them: a short battle,
// one that runs to the turn limit and a five-against-five battle heavy in passives, each without an event
// sink and with a counting sink, logging off. Against a bare fight measured in the same run: two rows of five
// plain structs hitting each other, one table read per hit, as the leanest simulator would do a damage event.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioPrinter.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/Delegate.h"
#include "cardbattle/battle/GameEvent.h"
#include "cardbattle/battle/GameEventPost.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "common/GameCommon.h"

namespace {

const char* const kFixtures[] = {"sample_short", "sample_turn_limit", "sample_passives"};
constexpr int kFixtureCount = 3;
constexpr double kTargetNanosPerStep = 200;
// Per posted event of the battle that runs to the turn limit, with a sink installed.
constexpr int kEventFixture = 1;
constexpr double kTargetNanosPerEvent = 150;

class CountingSink : public cardbattle::Delegate {
 public:
  void operator()(cardbattle::GameEvent*) override { ++m_events; }
  long long m_events = 0;
};

// What one battle of a fixture does, the same on every run.
struct BattleShape {
  long long steps = 0;
  long long events = 0;
  long long reads = 0;
};

struct Fixture {
  cardbattle::CardBattleReplayInfo replay;
  BattleShape shape;
};

std::vector<Fixture>& fixtures() {
  static std::vector<Fixture> all = [] {
    GameCommon::RemoveLogSink();
    const std::string resources = std::string(GAME_RESOURCES_DIR) + "/";
    cardbattle::CardBaseInfo::LoadXml(resources + "CardBaseInfo.xml");
    cardbattle::CardSkill::LoadXml(resources + "CardSkill.xml");
    cardbattle::CardBattleStrategy::LoadXml(resources + "Strategy.xml");
    cardbattle::InscriptionBaseInfo::LoadXml(resources + "Inscription.xml");
    cardbattle::NumberConfig::Create()->Load(resources + "NumberConfig.xml");
    std::vector<Fixture> loaded(kFixtureCount);
    for (int i = 0; i < kFixtureCount; ++i) {
      Fixture& fixture = loaded[static_cast<size_t>(i)];
      std::string path = std::string(GAME_FIXTURES_DIR) + "/cardbattle/battles/" + kFixtures[i] + ".xml";
      if (!fixture.replay.LoadFromXml(path)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
      }
      std::unique_ptr<cardbattle::CardBattle> battle = cardbattle::ReplayRunner::Build(fixture.replay);
      CountingSink sink;
      GameCommon::pEvent = &sink;
      battle->SetRandomReadListener(
          [&fixture](const cardbattle::CardBattle::RandomRead&) { ++fixture.shape.reads; });
      battle->Start();
      while (true) {
        ++fixture.shape.steps;
        if (battle->ExecTurn()) break;
      }
      GameCommon::pEvent = nullptr;
      fixture.shape.events = sink.m_events;
    }
    return loaded;
  }();
  return all;
}

// One battle per iteration: set up from the replay, started and stepped to its end. The steps alone are timed
// and their allocations counted; the set-up is left out.
void BM_Battle(benchmark::State& state) {
  const Fixture& fixture = fixtures()[static_cast<size_t>(state.range(0))];
  bool withSink = state.range(1) != 0;
  CountingSink sink;
  GameCommon::pEvent = withSink ? &sink : nullptr;
  long long allocations = 0;
  double stepNanos = 0;
  for (auto _ : state) {
    std::unique_ptr<cardbattle::CardBattle> battle = cardbattle::ReplayRunner::Build(fixture.replay);
    long long before = benchsupport::g_allocations.load(std::memory_order_relaxed);
    auto start = std::chrono::steady_clock::now();
    battle->Start();
    while (!battle->ExecTurn()) {
    }
    stepNanos += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    allocations += benchsupport::g_allocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(battle->m_isWin);
  }
  GameCommon::pEvent = nullptr;
  double battles = static_cast<double>(state.iterations());
  state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
  state.counters["steps"] = static_cast<double>(fixture.shape.steps);
  state.counters["events"] = static_cast<double>(fixture.shape.events);
  state.counters["reads"] = static_cast<double>(fixture.shape.reads);
  state.counters["allocs"] = static_cast<double>(allocations) / battles;
  state.counters["allocs_per_event"] = static_cast<double>(allocations) / battles / fixture.shape.events;
  state.counters["ns_per_step"] = stepNanos / battles / fixture.shape.steps;
  state.counters["ns_per_event"] = stepNanos / battles / fixture.shape.events;
}

// The leanest damage event: a hit from a plain struct on another, one mapped table read, a death check.
void BM_BareFight(benchmark::State& state) {
  struct Fighter {
    int attack;
    int hp;
  };
  const std::vector<unsigned char>& table = fixtures()[0].replay.m_randInfo.m_values;
  size_t position = 0;
  long long hits = 0;
  for (auto _ : state) {
    Fighter rows[2][5];
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < 5; ++i) rows[side][i] = Fighter{100 + 10 * i, 1000};
    }
    for (int hit = 0; hit < 1000; ++hit) {
      Fighter& attacker = rows[hit & 1][(hit >> 1) % 5];
      Fighter& target = rows[(hit & 1) ^ 1][(hit >> 1) % 5];
      int roll = static_cast<int>(static_cast<float>(table[position] - 1) / 99.0f * 20.0f + 0.0001f);
      position = position + 1 == table.size() ? 0 : position + 1;
      target.hp -= attacker.attack + roll;
      if (target.hp <= 0) target.hp = 1000;
    }
    hits += 1000;
    benchmark::DoNotOptimize(rows);
  }
  state.counters["ns_per_hit"] = benchmark::Counter(
      static_cast<double>(hits), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_BareFight);
BENCHMARK(BM_Battle)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"fixture", "sink"});

}  // namespace

namespace {

// Each battle's steps per event it posts, and the heap allocations a posted event costs: those of the battle
// with a sink less those of the same battle without one.
void printPerEvent(const benchsupport::RatioPrinter& printer, double bareNanos) {
  printer.Heading(
      "per posted event (the steps' time over the events they post), against one bare damage event:");
  for (int fixture = 0; fixture < kFixtureCount; ++fixture) {
    auto value = [&](int sink, const char* name) {
      return printer.Value(
          {"BM_Battle/fixture:" + std::to_string(fixture) + "/sink:" + std::to_string(sink), name});
    };
    std::optional<double> nanos = value(1, "ns_per_event");
    std::optional<double> withSink = value(1, "allocs");
    std::optional<double> withoutSink = value(0, "allocs");
    std::optional<double> events = value(1, "events");
    if (!nanos || !withSink || !withoutSink || !events || *events <= 0) continue;
    const bool target = fixture == kEventFixture;
    char note[160];
    std::snprintf(note, sizeof note,
                  "%7.1f ns/event%s  %.2f allocs per posted event (%.0f with sink, %.0f without)", *nanos,
                  target ? " (target <= 150 ns/event)" : "", (*withSink - *withoutSink) / *events, *withSink,
                  *withoutSink);
    printer.PrintRatio(std::string(kFixtures[fixture]) + ", counting sink", "bare event", *nanos / bareNanos,
                       target ? kTargetNanosPerEvent / bareNanos : 0, note);
  }
}

}  // namespace

// Per ExecTurn step of each sample battle, against one bare damage event of the same run.
void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  std::optional<double> bareSeconds = printer.Value({"BM_BareFight", "ns_per_hit"});
  if (!bareSeconds || *bareSeconds <= 0) return;
  const double bareNanos = *bareSeconds * 1e9;
  char heading[96];
  std::snprintf(heading, sizeof heading,
                "per ExecTurn step, against one bare damage event of this run (%.2f ns):", bareNanos);
  printer.Heading(heading);
  for (int sink = 0; sink < 2; ++sink) {
    const std::string sinkName = sink ? "counting sink" : "no sink";
    double total = 0;
    int count = 0;
    for (int fixture = 0; fixture < kFixtureCount; ++fixture) {
      const std::string run =
          "BM_Battle/fixture:" + std::to_string(fixture) + "/sink:" + std::to_string(sink);
      auto counter = [&](const char* name) { return printer.Value({run, name}).value_or(0.0); };
      std::optional<double> nanos = printer.Value({run, "ns_per_step"});
      if (!nanos) continue;
      total += *nanos;
      ++count;
      char note[160];
      std::snprintf(
          note, sizeof note,
          "%7.1f ns/step %9.0f battles/s %6.0f steps %6.0f events %6.0f reads %7.0f allocs (%.2f per event)",
          *nanos, counter("battles_per_s"), counter("steps"), counter("events"), counter("reads"),
          counter("allocs"), counter("allocs_per_event"));
      printer.PrintRatio(std::string(kFixtures[fixture]) + ", " + sinkName, "bare event", *nanos / bareNanos,
                         0, note);
    }
    if (count == kFixtureCount) {
      const double average = total / count;
      char note[48];
      std::snprintf(note, sizeof note, "%7.1f ns/step (target <= 200 ns/step)", average);
      printer.PrintRatio("average, " + sinkName, "bare event", average / bareNanos,
                         kTargetNanosPerStep / bareNanos, note);
    }
  }
  printPerEvent(printer, bareNanos);
}
