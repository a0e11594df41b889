// One whole drawing as the program makes it after the constellation list (see whole_drawing.h), for the
// choices 0 (the full sky with the solar system), 56 (the solar system alone) and 5 (one constellation).
#include <benchmark/benchmark.h>

#include "whole_drawing.h"

namespace {

void drawingOfChoice(benchmark::State& state) {
  qv::Screen screen;
  qv::CatalogueReader catalogue;
  const qv::Observation observation = qv::bench::eclipseObservation();
  const qv::DisplayChoice choice = qv::bench::choiceWithLines(static_cast<int>(state.range(0)));
  float moonPhase = 0;
  for (auto _ : state) {
    qv::bench::drawWhole(screen, catalogue, observation, choice, moonPhase);
    benchmark::DoNotOptimize(moonPhase);
  }
  benchmark::DoNotOptimize(screen.pixel(320, 240));
}
BENCHMARK(drawingOfChoice)->Arg(0)->Arg(56)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace

// The same drawings of the precise sky (the modern ephemeris, the stars precessed rigorously), to set
// beside the model's in the same run.
namespace {

void preciseDrawingOfChoice(benchmark::State& state) {
  qv::Screen screen;
  qv::CatalogueReader catalogue;
  const qv::Observation observation = qv::bench::eclipseObservation();
  qv::DisplayChoice choice = qv::bench::choiceWithLines(static_cast<int>(state.range(0)));
  choice.preciseSky = true;
  float moonPhase = 0;
  for (auto _ : state) {
    qv::bench::drawWhole(screen, catalogue, observation, choice, moonPhase);
    benchmark::DoNotOptimize(moonPhase);
  }
  benchmark::DoNotOptimize(screen.pixel(320, 240));
}
BENCHMARK(preciseDrawingOfChoice)->Arg(0)->Arg(56)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
