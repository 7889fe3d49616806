// The one main of every benchmark program: the runs on the console, then the program's figures as ratios.

#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include "bench/support/RatioPrinter.h"
#include "bench/support/RatioReporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchsupport::PrintFigures(benchsupport::RatioPrinter(reporter));
  benchmark::Shutdown();
  return 0;
}
