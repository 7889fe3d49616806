#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

// One measured value of a run: its time per iteration, or one of its counters.
struct Measure {
  std::string run;
  std::string counter;  // empty: the run's time per iteration
};

// The console report that also keeps each run's time per iteration and counters, so that a program can print
// its figures as ratios against a baseline measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that logs carry no escape codes.
  RatioReporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // The value, or none when the run did not run (filtered out, failed) or has no such counter.
  std::optional<double> Value(const Measure& measure) const;

 private:
  struct Kept {
    double time = 0;
    std::map<std::string, double> counters;
  };
  std::map<std::string, Kept> m_runs;
};

}  // namespace benchsupport
