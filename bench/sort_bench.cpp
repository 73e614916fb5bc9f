/*
 * Times the sort of a database table file by each column, on records that are shuffled, sorted,
 * reversed or all the same. Each timed run writes a table, sorts it and compares the file with an
 * order worked out separately from the formatted column texts. The figures are mere pointers at
 * registration and get their values when the benchmarks run, so the rows of the report are
 * functions that read them later.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "apps/dbmanager/table_sort.h"
#include "bench/benchmarks.h"
#include "framework/text/fields.h"

namespace mor {
namespace {

constexpr int kRepetitions = 5;
constexpr double kBudgetSeconds = 0.5;
constexpr const char* kTableName = "SORTED.TBL";

enum class Order { kShuffled, kSorted, kReversed, kAllEqual };
constexpr std::array kOrderNames{"shuffled", "sorted", "reversed", "all equal"};

// Where in the collection's own table each record of another one comes from.
using Places = std::vector<int>;

// Sorts tables that are made of a collection's records, by one column.
class ColumnSort {
 public:
  ColumnSort(const Collection& collection, DatabaseColumn column)
      : collection_(collection), dos_(collection.disk.Process()), column_(column) {
    if (const auto kind = LinkKindOf(column)) link_file_.emplace(dos_, config_, *kind, "");
  }

  // The stopwatch covers the call of SortTableFile alone, not the ranking, writing and checking.
  // The ranks are worked out at the first repetition and kept, so a column whose benchmarks do not
  // run costs no ranking.
  double Seconds(Order order) {
    if (ranks_.empty()) RankRecords();
    const Places places = InOrder(order);
    collection_.disk.WriteFile(kTableName, TableOf(places));

    const double seconds = SecondsFor(
        [&] { Require(SortTableFile(dos_, kTableName, Source()), "the sort to succeed"); });
    // The whole file is compared, so the sort must be stable too: records with equal texts have to
    // keep the order they were written in.
    Require(dos_.ReadFile(kTableName, SIZE_MAX) == TableOf(Sorted(places)), "a sorted table");
    dos_.DeleteFile(kTableName);
    return seconds;
  }

 private:
  ColumnSource Source() { return {column_, link_file_ ? &*link_file_ : nullptr, config_}; }

  void RankRecords() {
    constexpr int kAmpleWidth = 80;
    const auto texts = FormatDatabaseColumn(Source(), kAmpleWidth, collection_.records, 1);
    std::vector<std::string_view> sorted(texts.begin(), texts.end());
    std::ranges::sort(sorted);
    // Equal texts share a rank, as lower_bound finds the first of them: B, A, B sorts to A, B, B
    // and gives the ranks 1, 0, 1.
    for (const std::string_view text : texts) {
      ranks_.push_back(std::ranges::lower_bound(sorted, text) - sorted.begin());
    }
  }

  Places Sorted(Places places) const {
    std::ranges::stable_sort(places, {}, [this](int place) { return ranks_[place]; });
    return places;
  }

  Places InOrder(Order order) const {
    Places places(ranks_.size());
    // The places start out as zeros, so here the table is filled with copies of record 0.
    if (order == Order::kAllEqual) return places;
    std::iota(places.begin(), places.end(), 0);
    // A generator with its default seed shuffles the same way each time, so that all repetitions
    // measure the same work.
    std::ranges::shuffle(places, std::mt19937());
    if (order != Order::kShuffled) places = Sorted(places);
    if (order == Order::kReversed) std::ranges::reverse(places);
    return places;
  }

  Bytes TableOf(const Places& places) const {
    Bytes table(collection_.table.size());
    auto out = table.begin();
    for (const int place : places) {
      out = std::copy_n(&collection_.table[place * kDatabaseRecordSize], kDatabaseRecordSize, out);
    }
    return table;
  }

  const Collection& collection_;
  Dos dos_;
  ConfigValues config_;
  DatabaseColumn column_;
  std::optional<LinkFile> link_file_;
  std::vector<std::ptrdiff_t> ranks_;  // Of each record's text among all.
};

using FiguresByColumn = std::map<std::string, Figure>;
using FiguresByOrder = std::array<FiguresByColumn, kOrderNames.size()>;

// By every column but "No", by which any table is in order.
FiguresByOrder AddSorts(Report& report, const Collection& collection) {
  FiguresByOrder figures;
  for (int column = 1; column < static_cast<int>(kDatabaseColumnCount); ++column) {
    // Shared by the functions of the four orders, which thereby share its ranks. They run after
    // this loop has ended, so they must own it.
    const auto sort = std::make_shared<ColumnSort>(collection, static_cast<DatabaseColumn>(column));
    const std::string column_name = GetField(kDatabaseColumnNames, column + 1);
    for (std::size_t order = 0; order < figures.size(); ++order) {
      const std::string name = "Sort/" + column_name + '/' + kOrderNames[order] + '/' +
                               std::to_string(collection.records.size());
      figures[order][column_name] =
          report.Time(name, kRepetitions, [=] { return sort->Seconds(static_cast<Order>(order)); });
    }
  }
  return figures;
}

Row SlowestColumnRow(const std::string& work, const FiguresByColumn& figures) {
  const auto slowest =
      std::ranges::max_element(figures, {}, [](const auto& figure) { return *figure.second; });
  return {work, *slowest->second, kBudgetSeconds, Unit::kSeconds,
          "the slowest column, " + slowest->first};
}

Row SteepestColumnRow(const FiguresByColumn& small, const FiguresByColumn& large) {
  std::vector<Row> rows;
  for (const auto& [column, seconds] : large) {
    rows.push_back(Report::GrowthRow("  against 5,000 records", *small.at(column), *seconds));
    rows.back().basis = "the steepest column, " + column + ": " + rows.back().basis;
  }
  return std::ranges::max(rows, {}, &Row::measured);
}

}  // namespace

void AddSortBenchmarks(Report& report, const Collections& collections) {
  const FiguresByOrder small = AddSorts(report, collections.small);
  const FiguresByOrder large = AddSorts(report, collections.large);
  for (std::size_t order = 0; order < kOrderNames.size(); ++order) {
    const std::string work = std::string("Sort 50,000 records, ") + kOrderNames[order];
    // The maps are locals, so the rows copy them; the copied pointers still lead to the figures
    // that the benchmarks fill in.
    report.AddRow([=] { return SlowestColumnRow(work, large[order]); });
    report.AddRow([=] { return SteepestColumnRow(small[order], large[order]); });
  }
}

}  // namespace mor
