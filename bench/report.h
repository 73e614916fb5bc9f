#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mor {

// The lowest value that a benchmark has given: a busy machine only ever adds to it. Not a number
// until the benchmark has run.
using Figure = const double*;

enum class Unit { kSeconds, kBytes, kFactor, kShare };

std::string WithUnit(double value, Unit unit);

struct Row {
  std::string work;
  double measured;
  double budget;
  Unit unit = Unit::kSeconds;
  std::string basis;  // What the budget, or else the figure, was worked out from.
};

// Registers the benchmarks, and prints their figures as one table when all have run.
class Report : public benchmark::BenchmarkReporter {
 public:
  // One repetition: it prepares the work, does it, checks the result, and gives what it measured.
  using Sample = std::function<double()>;

  Figure Time(const std::string& name, int repetitions, Sample seconds);
  // For what is no time, and is read only once.
  Figure Gauge(const std::string& name, Sample reading);

  // A row is left out when a filter has kept its benchmarks from running.
  void AddRow(std::function<Row()> row) { rows_.push_back(std::move(row)); }
  void AddRow(const std::string& work, Figure seconds, std::chrono::duration<double> budget);
  // For two times, of which the second had ten times the input.
  static Row GrowthRow(const std::string& work, double small, double large);

  bool AllBudgetsMet() const { return all_met_; }

 private:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  Figure NewFigure(const std::string& name);

  std::map<std::string, double> figures_;
  std::vector<std::function<Row()>> rows_;
  bool all_met_ = true;
};

class Stopwatch {
 public:
  void Restart() { start_ = Clock::now(); }
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

template <typename Work>
double SecondsFor(const Work& work) {
  const Stopwatch stopwatch;
  work();
  return stopwatch.Seconds();
}

// The figure of work that was not done is worth nothing, so this ends the run with an exception.
void Require(bool holds, std::string_view expectation);

}  // namespace mor
