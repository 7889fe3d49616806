/*
 * Copies the time and counters of each successful run into a map by run name, then passes all runs
 * on to the console report; Value() reads the map afterwards.
 */
#include "bench/support/RatioReporter.h"

#include <unistd.h>

#include <cstdio>

namespace benchsupport {

RatioReporter::RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Aggregates such as the mean are skipped. Repetitions share one name, so the last one's time
    // stays.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    Kept& kept = m_runs[run.benchmark_name()];
    kept.time = run.GetAdjustedRealTime();
    for (const auto& [name, counter] : run.counters) kept.counters[name] = static_cast<double>(counter);
  }
  ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RatioReporter::Value(const Measure& measure) const {
  auto run = m_runs.find(measure.run);
  if (run == m_runs.end()) return std::nullopt;
  if (measure.counter.empty()) return run->second.time;
  auto counter = run->second.counters.find(measure.counter);
  if (counter == run->second.counters.end()) return std::nullopt;
  return counter->second;
}

}  // namespace benchsupport
