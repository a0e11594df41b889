// One whole drawing as the program makes it after the constellation list, on the in-memory screen: clear,
// the sky chart with the catalogue walk, the solar system where the choice shows it, and the information
// panel. The observation is the partial solar eclipse of 12 October 1996, 15:00 GMT, seen at 47.5 N 8.2 E.
// Choice 0 is the full sky with the solar system, 56 the solar system alone, 5 one constellation.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "astro/observation.h"
#include "astro/solar_system_sky.h"
#include "catalogue/star_catalogue.h"
#include "flow/constellation_choice.h"
#include "flow/info_panel.h"
#include "flow/sky_chart.h"
#include "flow/solar_system.h"
#include "screen/screen.h"

namespace {

void drawingOfChoice(benchmark::State& state) {
  qv::Screen screen;
  qv::CatalogueReader catalogue;
  const qv::Observation observation = qv::completeObservation({47.5f, 8.2f, 1996, 10, 12, 15});
  qv::DisplayChoice choice;
  choice.showFigureLines = true;
  choice.constellation = qv::constellationChoiceOf(static_cast<float>(state.range(0)));
  qv::SolarSystemPositions positions;
  for (auto _ : state) {
    // As the program draws: clear, the astronomy of the drawing, then chart, solar system and panel.
    screen.clearScreen();
    const std::vector<qv::PlacedStar> stars = qv::placeStars(catalogue, observation, choice.constellation);
    std::optional<qv::SolarSystemSky> sky;
    if (qv::drawsSolarSystem(choice.constellation)) sky = qv::computeSolarSystemSky(observation);
    qv::drawSkyChart(screen, stars, choice.showFigureLines);
    if (sky) {
      qv::drawSolarSystem(screen, *sky, choice.showFigureLines);
      positions = sky->positions;
    }
    qv::drawInfoPanel(screen, observation, choice.showFigureLines, positions.moonPhase);
    benchmark::DoNotOptimize(positions);
  }
  benchmark::DoNotOptimize(screen.pixel(320, 240));
}
BENCHMARK(drawingOfChoice)->Arg(0)->Arg(56)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
