// The almanac's two timed works (bench/almanac_work.h): a year of risings, transits and settings of seven
// bodies at one place, and a century of the Moon's quarters; and tonight's twilights alone.
#include <benchmark/benchmark.h>

#include "almanac_work.h"

namespace {

void BM_YearOfRisings(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::bench::yearOfRisings());
}
BENCHMARK(BM_YearOfRisings)->Unit(benchmark::kMillisecond);

void BM_CenturyOfQuarters(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::bench::centuryOfQuarters());
}
BENCHMARK(BM_CenturyOfQuarters)->Unit(benchmark::kMillisecond);

void BM_TwilightOfOneNight(benchmark::State& state) {
  const double evening = qv::julianDateOf({2026, 8, 12, 43200}) - qv::bench::BADEN.longitude / 360;
  for (auto _ : state) benchmark::DoNotOptimize(qv::twilightOfNight(qv::bench::BADEN, evening));
}
BENCHMARK(BM_TwilightOfOneNight)->Unit(benchmark::kMicrosecond);

}  // namespace
