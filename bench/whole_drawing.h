#pragma once
// One whole drawing as the program makes it after the constellation list, on the in-memory screen: clear,
// the astronomy of the drawing, then the sky chart, the solar system where the choice shows it, and the
// information panel. The observation is the partial solar eclipse of 12 October 1996, 15:00 GMT, seen at
// 47.5 N 8.2 E. Shared by the benchmark and the web edition's timing of the same drawing.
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

namespace qv::bench {

inline Observation eclipseObservation() { return completeObservation({47.5f, 8.2f, 1996, 10, 12, 15}); }

// The choice with figure lines: 0 the full sky with the solar system, 56 the solar system alone, 1 to 55
// one constellation.
inline DisplayChoice choiceWithLines(int answer) {
  DisplayChoice choice;
  choice.showFigureLines = true;
  choice.constellation = constellationChoiceOf(static_cast<float>(answer));
  return choice;
}

// Draws it once; `positions` keeps the solar system of the last drawing that showed it (the panel's Moon).
inline void drawWhole(Screen& screen, CatalogueReader& catalogue, const Observation& observation,
                      const DisplayChoice& choice, SolarSystemPositions& positions) {
  screen.clearScreen();
  const std::vector<PlacedStar> stars = placeStars(catalogue, observation, choice.constellation);
  std::optional<SolarSystemSky> sky;
  if (drawsSolarSystem(choice.constellation)) sky = computeSolarSystemSky(observation);
  drawSkyChart(screen, stars, choice.showFigureLines);
  if (sky) {
    drawSolarSystem(screen, *sky, choice.showFigureLines);
    positions = sky->positions;
  }
  drawInfoPanel(screen, observation, choice.showFigureLines, positions.moonPhase);
}

}  // namespace qv::bench
