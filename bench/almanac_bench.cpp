// The almanac's two timed works (bench/almanac_work.h): a year of risings, transits and settings of seven
// bodies at one place, and a century of the Moon's quarters; and one night's listing, and its twilights alone.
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

// Everything a night's listing asks: the twilights, the Sun, the Moon and Mercury to Neptune (rising,
// transit, setting), the Moon's state and each planet's dark sky.
void BM_TonightAtBaden(benchmark::State& state) {
  const double evening = qv::meanNoonOf(2026, 8, 12, qv::bench::BADEN.longitude);
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::twilightOfNight(qv::bench::BADEN, evening));
    benchmark::DoNotOptimize(qv::moonStateAt(evening + 0.5));
    for (int body = static_cast<int>(qv::SolarBody::Sun); body <= static_cast<int>(qv::SolarBody::Neptune); ++body) {
      const auto solarBody = static_cast<qv::SolarBody>(body);
      benchmark::DoNotOptimize(qv::bodyDay(solarBody, qv::bench::BADEN, evening, evening + 1));
      if (body >= static_cast<int>(qv::SolarBody::Mercury))
        benchmark::DoNotOptimize(qv::darkSkyVisibility(solarBody, qv::bench::BADEN, evening));
    }
  }
}
BENCHMARK(BM_TonightAtBaden)->Unit(benchmark::kMillisecond);

void BM_TwilightOfOneNight(benchmark::State& state) {
  const double evening = qv::meanNoonOf(2026, 8, 12, qv::bench::BADEN.longitude);
  for (auto _ : state) benchmark::DoNotOptimize(qv::twilightOfNight(qv::bench::BADEN, evening));
}
BENCHMARK(BM_TwilightOfOneNight)->Unit(benchmark::kMicrosecond);

}  // namespace
