#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// The console report that also keeps each run's time per iteration, so that a program can print its runs as
// ratios against a baseline measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
        m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatio(const std::string& name, const std::string& baseline, const char* target) const {
    auto a = m_times.find(name);
    auto b = m_times.find(baseline);
    if (a == m_times.end() || b == m_times.end() || b->second <= 0) return;
    std::printf("%-28s / %-24s %6.2fx  %s\n", name.c_str(), baseline.c_str(), a->second / b->second, target);
  }

 private:
  std::map<std::string, double> m_times;
};

}  // namespace benchsupport
