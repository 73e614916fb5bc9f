// Prints every figure beside its budget, and fails when one is missed. It takes the options of
// Google Benchmark: --benchmark_filter=Sort, or --benchmark_out=FILE for every single time.

#include <unistd.h>

#include <exception>
#include <iostream>

#include "bench/benchmarks.h"

namespace mor {
namespace {

bool RunBenchmarks() {
  const Collections collections;
  sync();  // Or the disk would be busy with them while it is being measured.

  Report report;
  AddDrawingBenchmarks(report);
  AddReadingBenchmarks(report);
  AddMatchingBenchmarks(report, collections);
  AddProgramBenchmarks(report, collections);
  AddSortBenchmarks(report, collections);
  AddFootprintBenchmarks(report, collections);
  benchmark::RunSpecifiedBenchmarks(&report);
  return report.AllBudgetsMet();
}

}  // namespace
}  // namespace mor

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  try {
    return mor::RunBenchmarks() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
