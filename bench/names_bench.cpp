// The constellation lookup runs on every pass of the interaction loop for the last clicked point: one
// walk over the whole catalogue and one name printed in the name field.
#include <benchmark/benchmark.h>

#include "catalogue/nearest_constellation.h"
#include "flow/shown_words.h"
#include "screen/screen.h"
#include "views/name_field.h"

namespace {

void BM_ShowConstellationAt(benchmark::State& state) {
  qv::Screen screen;
  qv::CatalogueReader catalogue;
  // A click near Regulus: the name "Löwe/Leo" is printed each time.
  const float rightAscension = 152;
  const float declination = 12;
  for (auto _ : state) {
    qv::printNameField(screen, qv::constellationName(qv::nearestConstellationNumber(catalogue, rightAscension, declination), qv::Language::GERMAN));
  }
}
BENCHMARK(BM_ShowConstellationAt);

void BM_FindNearestConstellation(benchmark::State& state) {
  qv::CatalogueReader catalogue;
  float rightAscension = 152;
  float declination = 12;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rightAscension);
    benchmark::DoNotOptimize(declination);
    benchmark::DoNotOptimize(qv::findNearestConstellation(catalogue, rightAscension, declination));
  }
}
BENCHMARK(BM_FindNearestConstellation);

}  // namespace
