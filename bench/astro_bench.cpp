// One drawing's worth of astronomy: the catalogue walk (every star carried to the year and projected), the
// Earth and the eight planets, the Sun, the shadow point and the Moon with the Sun-Moon distance.
#include <benchmark/benchmark.h>

#include "astro/observation.h"
#include "astro/coordinates.h"
#include "astro/planets.h"
#include "astro/precession.h"
#include "astro/sun_moon.h"
#include "catalogue/star_catalogue.h"

namespace {

qv::Observation benchObservation() { return qv::completeObservation({47.5f, 8.2f, 1996, 10, 12, 21}); }

// The star walk of the sky chart: every catalogue record precessed and projected.
float walkStars(const qv::Observation& observation) {
  float visible = 0;
  for (int i = 0; i < qv::STAR_COUNT; ++i) {
    const qv::StarRecord& star = qv::STAR_CATALOGUE[i];
    qv::ChartPoint point = qv::projectStarToChart(observation.localSiderealTime, observation.latitude,
                                                  star.rightAscension, star.declination, observation.year);
    if (point.altitude >= 0) visible = visible + 1;
  }
  return visible;
}

void solarSystem(const qv::Observation& observation, qv::SolarSystemPositions& positions) {
  qv::computePlanets(observation, positions);
  qv::computeSunAndMoon(observation, positions);
}

void BM_Drawing(benchmark::State& state) {
  qv::Observation observation = benchObservation();
  qv::SolarSystemPositions positions;
  for (auto _ : state) {
    benchmark::DoNotOptimize(walkStars(observation));
    solarSystem(observation, positions);
    benchmark::DoNotOptimize(positions);
  }
}
BENCHMARK(BM_Drawing)->Unit(benchmark::kMicrosecond);

void BM_StarWalk(benchmark::State& state) {
  qv::Observation observation = benchObservation();
  for (auto _ : state) benchmark::DoNotOptimize(walkStars(observation));
}
BENCHMARK(BM_StarWalk)->Unit(benchmark::kMicrosecond);

void BM_SolarSystem(benchmark::State& state) {
  qv::Observation observation = benchObservation();
  qv::SolarSystemPositions positions;
  for (auto _ : state) {
    solarSystem(observation, positions);
    benchmark::DoNotOptimize(positions);
  }
}
BENCHMARK(BM_SolarSystem)->Unit(benchmark::kMicrosecond);

}  // namespace
