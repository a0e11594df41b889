// One whole drawing as the program makes it after the constellation list, on the in-memory screen: clear,
// the sky chart with the catalogue walk, the solar system where the choice shows it, and the information
// panel. The observation is the partial solar eclipse of 12 October 1996, 15:00 GMT, seen at 47.5 N 8.2 E.
// Choice 0 is the full sky with the solar system, 56 the solar system alone, 5 one constellation.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "astro/sun_moon.h"
#include "catalogue/star_catalogue.h"
#include "flow/constellation_choice.h"
#include "flow/info_panel.h"
#include "flow/sky_chart.h"
#include "flow/solar_system.h"
#include "screen/screen.h"

namespace {

// The observation as the dialogue leaves it: the inputs, the day of the year and both sidereal times.
qv::Observation eclipseObservation() {
  qv::Observation observation;
  observation.latitude = 47.5f;
  observation.longitude = 8.2f;
  observation.year = 1996;
  observation.month = 10;
  observation.day = 12;
  observation.gmtHours = 15;
  observation.yearDay = qv::dayOfYear(observation.day, observation.month, observation.year);
  qv::computeSiderealTime(observation);
  return observation;
}

void drawingOfChoice(benchmark::State& state) {
  qv::Screen screen;
  qv::CatalogueReader catalogue;
  qv::Observation observation = eclipseObservation();
  qv::DisplayChoice choice;
  choice.showFigureLines = 1;
  choice.constellationChoice = static_cast<float>(state.range(0));
  const bool withSolarSystem =
      choice.constellationChoice == qv::ALL_STARS_AND_PLANETS || choice.constellationChoice == qv::PLANETS_ONLY;
  qv::SolarSystemPositions positions;
  for (auto _ : state) {
    screen.clearScreen();
    qv::drawSkyChart(screen, catalogue, observation, choice);
    if (withSolarSystem) positions = qv::drawSolarSystem(screen, observation, choice.showFigureLines);
    qv::drawInfoPanel(screen, observation, choice.showFigureLines, positions.moonPhase);
    benchmark::DoNotOptimize(positions);
  }
  benchmark::DoNotOptimize(screen.pixel(320, 240));
}
BENCHMARK(drawingOfChoice)->Arg(0)->Arg(56)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
