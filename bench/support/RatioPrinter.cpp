/*
 * Looks up a figure's value and baseline among the kept runs, divides them and prints one aligned
 * line, with target and note behind the ratio. Print() fills in empty labels from the run names
 * and leaves the layout to PrintRatio().
 */
#include "bench/support/RatioPrinter.h"

#include <cstdio>

namespace benchsupport {

void RatioPrinter::Heading(const std::string& text) const { std::printf("\n%s\n", text.c_str()); }

bool RatioPrinter::Print(const Figure& figure) const {
  std::optional<double> value = Value(figure.value);
  std::optional<double> baseline = Value(figure.baseline);
  if (!value || !baseline || *baseline <= 0) return false;
  PrintRatio(figure.label.empty() ? figure.value.run : figure.label,
             figure.baselineLabel.empty() ? figure.baseline.run : figure.baselineLabel, *value / *baseline,
             figure.maxRatio, figure.note);
  return true;
}

void RatioPrinter::PrintRatio(const std::string& label, const std::string& baselineLabel, double ratio,
                              double maxRatio, const std::string& note) const {
  // A ratio of 1.62 against a target of 1.50 gives "(target <= 1.50x) MISSED"; a ratio equal to
  // the target still meets it. The two spaces below separate target and note only when both exist.
  std::string after = TargetNote(ratio, maxRatio);
  if (!after.empty() && !note.empty()) after += "  ";
  after += note;
  std::printf("%-34s / %-24s %7.2fx%s%s\n", label.c_str(), baselineLabel.c_str(), ratio,
              after.empty() ? "" : "  ", after.c_str());
}

std::string RatioPrinter::TargetNote(double ratio, double maxRatio) {
  if (maxRatio <= 0) return "";
  char text[64];
  // Marked for the reader only: figures stay out of the pass/fail decision.
  std::snprintf(text, sizeof text, "(target <= %.2fx)%s", maxRatio, ratio > maxRatio ? " MISSED" : "");
  return text;
}

}  // namespace benchsupport
