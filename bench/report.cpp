/*
 * Collects the figures of the benchmarks and prints them beside their budgets. Time and Gauge
 * register a benchmark and return a pointer to a figure that is still NaN; ReportRuns fills it in
 * while Google Benchmark runs, and Finalize then calls the stored row makers, which read the
 * figures. Rows must therefore not read a figure when they are added, but when they are made.
 */
#include "bench/report.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace mor {
namespace {

// A run with this counter is a gauge, and one without it is a time.
constexpr const char* kReadingCounter = "reading";

// Room for n log n, and for caches that hold only the smaller input.
constexpr double kTenfoldGrowthBudget = 15;

// Keeps about three digits: 1.234 becomes 1.23, 45.67 becomes 45.7 and 250.4 becomes 250.
std::string Rounded(double value, std::string_view suffix) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(value < 10 ? 2 : value < 100 ? 1 : 0) << value << suffix;
  return text.str();
}

// Adds the benchmark's name to a failure, which then passes through the library up to main and
// ends the run.
double Take(const std::string& name, const Report::Sample& sample) {
  try {
    return sample();
  } catch (const std::exception& error) {
    throw std::runtime_error(name + ": " + error.what());
  }
}

void PrintLine(const std::string& work, const std::string& measured, const std::string& budget,
               const char* met, const std::string& basis) {
  std::printf("%-58s %9s %9s  %-3s  %s\n", work.c_str(), measured.c_str(), budget.c_str(), met,
              basis.c_str());
}

}  // namespace

std::string WithUnit(double value, Unit unit) {
  switch (unit) {
    case Unit::kBytes: return Rounded(value / 1e6, " MB");
    case Unit::kFactor: return Rounded(value, " x");
    case Unit::kShare: return Rounded(value * 100, " %");
    // Seconds come here: 0.0005 is shown as 500 us, and 0.002 as 2.00 ms.
    default: return value < 1e-3 ? Rounded(value * 1e6, " us") : Rounded(value * 1e3, " ms");
  }
}

Figure Report::Time(const std::string& name, int repetitions, Sample seconds) {
  const auto run = [name, seconds = std::move(seconds)](benchmark::State& state) {
    while (state.KeepRunning()) state.SetIterationTime(Take(name, seconds));
  };
  // Samples measure themselves, so the library takes the time they return. With one iteration a
  // repetition is exactly one sample.
  benchmark::RegisterBenchmark(name.c_str(), run)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(repetitions);
  return NewFigure(name);
}

Figure Report::Gauge(const std::string& name, Sample reading) {
  const auto run = [name, reading = std::move(reading)](benchmark::State& state) {
    while (state.KeepRunning()) state.counters[kReadingCounter] = Take(name, reading);
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1);
  return NewFigure(name);
}

void Report::AddRow(const std::string& work, Figure seconds, std::chrono::duration<double> budget) {
  AddRow([=] { return Row{work, *seconds, budget.count()}; });
}

Row Report::GrowthRow(const std::string& work, double small, double large) {
  // From 5,000 to 50,000 records n log n grows 12.7 times, which fits the budget, while quadratic
  // work would grow 100 times. If either figure is NaN, so is the quotient.
  return {work, large / small, kTenfoldGrowthBudget, Unit::kFactor,
          WithUnit(small, Unit::kSeconds) + " to " + WithUnit(large, Unit::kSeconds)};
}

bool Report::ReportContext(const Context& context) {
  const benchmark::CPUInfo& cpu = context.cpu_info;
  std::printf("%d cores, load %.1f. Each time is the best of its repetitions.\n", cpu.num_cpus,
              cpu.load_avg.empty() ? 0 : cpu.load_avg.front());
  // With false the library would not run the benchmarks.
  return true;
}

void Report::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Repeated benchmarks also report their mean, median and deviation, which are not samples.
    if (run.run_type != Run::RT_Iteration) continue;
    const auto reading = run.counters.find(kReadingCounter);
    const bool is_time = reading == run.counters.end();
    double& figure = figures_.at(run.run_name.function_name);
    // fmin passes over a NaN, so the first sample replaces the initial value and later ones count
    // only if they are smaller.
    figure = std::fmin(figure, is_time ? run.real_accumulated_time : reading->second.value);
  }
}

void Report::Finalize() {
  std::puts("");
  PrintLine("work", "measured", "budget", "met", "from");
  for (const auto& make_row : rows_) {
    const Row row = make_row();
    // A benchmark that the filter left out has no figure, and its row can neither be met nor
    // missed.
    if (std::isnan(row.measured) || std::isnan(row.budget)) continue;
    const bool met = row.measured <= row.budget;
    all_met_ = all_met_ && met;
    PrintLine(row.work, WithUnit(row.measured, row.unit), WithUnit(row.budget, row.unit),
              met ? "yes" : "NO", row.basis);
  }
}

Figure Report::NewFigure(const std::string& name) {
  // Callers keep this address, so figures_ must not move its elements when more are added. Names
  // have to differ, or two benchmarks would share one figure.
  return &(figures_[name] = std::numeric_limits<double>::quiet_NaN());
}

// The expectation is worded to follow "Expected", as in "Expected a running program".
void Require(bool holds, std::string_view expectation) {
  if (!holds) throw std::runtime_error("Expected " + std::string(expectation));
}

}  // namespace mor
