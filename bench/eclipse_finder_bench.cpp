// The eclipse finder's searches: a century of eclipses visible from Baden (solar, lunar, both), the next
// 20 of them as the chart's page asks, and one track of the Sun and the Moon (the ephemeris' part).
#include <benchmark/benchmark.h>

#include "clock/zone_clock.h"
#include "precise_sky/precise_years.h"
#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/sun_moon_track.h"

namespace {

using namespace qv;

const EclipseObserver BADEN{47.48, 8.31};
const double FROM = julianDateOf({2026, 1, 1});
const double CENTURY_LATER = julianDateOf({2126, 1, 1});

void centuryOf(benchmark::State& state, EclipseBodies bodies) {
  for (auto _ : state) benchmark::DoNotOptimize(findVisibleEclipses(BADEN, FROM, CENTURY_LATER, bodies));
  state.SetLabel("100 years at Baden");
}

void BM_VisibleSolarEclipsesOfACentury(benchmark::State& state) { centuryOf(state, EclipseBodies::Solar); }
void BM_VisibleLunarEclipsesOfACentury(benchmark::State& state) { centuryOf(state, EclipseBodies::Lunar); }
void BM_VisibleEclipsesOfACentury(benchmark::State& state) { centuryOf(state, EclipseBodies::SolarAndLunar); }

void BM_NextTwentyVisibleEclipses(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nextVisibleEclipses(BADEN, FROM, 20));
}

void BM_SunMoonTrack(benchmark::State& state) {
  double centre = julianDateOf({2026, 8, 12}, 18);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sunMoonTrack(centre, 0.95));
    centre += 14.77;
  }
}

BENCHMARK(BM_VisibleSolarEclipsesOfACentury)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibleLunarEclipsesOfACentury)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibleEclipsesOfACentury)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextTwentyVisibleEclipses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SunMoonTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
