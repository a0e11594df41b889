// Figures for the pixel rules: a fill of the whole screen, the horizon circle and a long line.
#include <benchmark/benchmark.h>

#include <memory>

#include "screen/drawing.h"

namespace {

using qv::pixels::Surface;

void fillWholeScreen(benchmark::State& state) {
  auto surface = std::make_unique<Surface>();
  int colour = 0;
  for (auto _ : state) {
    surface->fill(0);
    colour = colour % 15 + 1;
    qv::pixels::fillArea(*surface, 320, 240, colour, 15);
    benchmark::DoNotOptimize(surface->data());
  }
}
BENCHMARK(fillWholeScreen)->Unit(benchmark::kMicrosecond);

void horizonCircle(benchmark::State& state) {
  auto surface = std::make_unique<Surface>();
  for (auto _ : state) {
    qv::pixels::plotCircle(*surface, 320, 240, 180, 15);
    benchmark::DoNotOptimize(surface->data());
  }
}
BENCHMARK(horizonCircle)->Unit(benchmark::kMicrosecond);

void filledHorizonDisc(benchmark::State& state) {
  auto surface = std::make_unique<Surface>();
  for (auto _ : state) {
    surface->fill(0);
    qv::pixels::plotCircle(*surface, 320, 240, 180, 15);
    qv::pixels::fillArea(*surface, 320, 240, 1, 15);
    benchmark::DoNotOptimize(surface->data());
  }
}
BENCHMARK(filledHorizonDisc)->Unit(benchmark::kMicrosecond);

void lineFromFarOff(benchmark::State& state) {
  auto surface = std::make_unique<Surface>();
  for (auto _ : state) {
    qv::pixels::plotLine(*surface, -1e30f, 100, 1e30f, 300, 7);
    qv::pixels::plotLine(*surface, -3e6f, 100, 700, 300, 7);
    benchmark::DoNotOptimize(surface->data());
  }
}
BENCHMARK(lineFromFarOff)->Unit(benchmark::kMicrosecond);

}  // namespace
