#pragma once

#include <optional>
#include <string>

#include "bench/support/RatioReporter.h"

namespace benchsupport {

// One printed figure: a value as a ratio to its baseline of the same run, with its target if it has one.
struct Figure {
  std::string label;  // what the figure is; empty: the value's run name
  Measure value;
  std::string baselineLabel;  // empty: the baseline's run name
  Measure baseline;
  double maxRatio = 0;  // the target: at most this ratio; 0 for none
  std::string note;     // printed after the ratio (what the figure covers, further values)
};

// Prints the figures of a program after its runs, one line each:
//   label / baseline   ratio x  (target <= N x)  note
// A ratio above its target carries "MISSED" after the target; the program's exit status does not change.
class RatioPrinter {
 public:
  explicit RatioPrinter(const RatioReporter& runs) : m_runs(runs) {}

  void Heading(const std::string& text) const;
  // False, and nothing printed, when a run of the figure did not run or its baseline is not positive.
  bool Print(const Figure& figure) const;
  // A ratio computed by the program.
  void PrintRatio(const std::string& label, const std::string& baselineLabel, double ratio, double maxRatio,
                  const std::string& note) const;

  std::optional<double> Value(const Measure& measure) const { return m_runs.Value(measure); }

 private:
  // The one place that says how a figure stands against its target.
  static std::string TargetNote(double ratio, double maxRatio);

  const RatioReporter& m_runs;
};

}  // namespace benchsupport
