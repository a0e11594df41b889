// One whole drawing as the program makes it after the constellation list (see whole_drawing.h), for the
// choices 0 (the full sky with the solar system), 56 (the solar system alone) and 5 (one constellation).
#include <benchmark/benchmark.h>

#include "svg/svg_picture.h"
#include "whole_drawing.h"

namespace {

// The whole chart of a choice drawn again and again, with or without the screen recording its operations.
void drawChoiceRepeatedly(benchmark::State& state, bool recorded) {
  qv::Screen screen;
  if (recorded) screen.recordDrawing();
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
void drawingOfChoice(benchmark::State& state) { drawChoiceRepeatedly(state, false); }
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

// The same drawings on a screen that records them (the page always does, --svg for its one chart), and the
// SVG made from the record: what the recording and the vector picture cost.
namespace {

// The same drawing while the screen records its operations, as the page does for its SVG.
void recordedDrawingOfChoice(benchmark::State& state) { drawChoiceRepeatedly(state, true); }
BENCHMARK(recordedDrawingOfChoice)->Arg(0)->Arg(56)->Arg(5)->Unit(benchmark::kMicrosecond);

void svgOfChoice(benchmark::State& state) {
  qv::Screen screen;
  screen.recordDrawing();
  qv::CatalogueReader catalogue;
  float moonPhase = 0;
  qv::bench::drawWhole(screen, catalogue, qv::bench::eclipseObservation(),
                       qv::bench::choiceWithLines(static_cast<int>(state.range(0))), moonPhase);
  const std::vector<qv::DrawingStep> steps = screen.drawingRecord();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = qv::svgPicture(steps, qv::Palette::Print).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(svgOfChoice)->Arg(0)->Arg(56)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
