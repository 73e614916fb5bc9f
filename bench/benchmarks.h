#pragma once

#include "bench/collection.h"
#include "bench/report.h"

// Each adds its benchmarks and its rows to the report, in the order of the table.

namespace mor {

void AddDrawingBenchmarks(Report& report);
void AddReadingBenchmarks(Report& report);
void AddMatchingBenchmarks(Report& report, const Collections& collections);
// Whole programs in this process, on scripted devices.
void AddProgramBenchmarks(Report& report, const Collections& collections);
void AddSortBenchmarks(Report& report, const Collections& collections);
// The real programs, on an X server of their own.
void AddFootprintBenchmarks(Report& report, const Collections& collections);

}  // namespace mor
