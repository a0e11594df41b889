#pragma once
// One whole drawing as the program makes it after the constellation list, on the in-memory screen: clear,
// the sky chart with the catalogue walk, the solar system where the choice shows it, and the information
// panel. The observation is the partial solar eclipse of 12 October 1996, 15:00 GMT, seen at 47.5 N 8.2 E.
// Shared by the benchmark and the web edition's timing of the same drawing.
#include "astro/calendar.h"
#include "astro/sun_moon.h"
#include "catalogue/star_catalogue.h"
#include "flow/constellation_choice.h"
#include "flow/info_panel.h"
#include "flow/sky_chart.h"
#include "flow/solar_system.h"
#include "screen/screen.h"

namespace qv::bench {

// The observation as the dialogue leaves it: the inputs, the day of the year and both sidereal times.
inline Observation eclipseObservation() {
  Observation observation;
  observation.latitude = 47.5f;
  observation.longitude = 8.2f;
  observation.year = 1996;
  observation.month = 10;
  observation.day = 12;
  observation.gmtHours = 15;
  observation.yearDay = dayOfYear(observation.day, observation.month, observation.year);
  computeSiderealTime(observation);
  return observation;
}

// The choice with figure lines: 0 the full sky with the solar system, 56 the solar system alone, 1 to 55
// one constellation.
inline DisplayChoice choiceWithLines(int constellationChoice) {
  DisplayChoice choice;
  choice.showFigureLines = 1;
  choice.constellationChoice = static_cast<float>(constellationChoice);
  return choice;
}

// Draws it once; `positions` keeps the solar system of the last drawing that showed it (the panel's Moon).
inline void drawWhole(Screen& screen, CatalogueReader& catalogue, Observation& observation,
                      const DisplayChoice& choice, SolarSystemPositions& positions) {
  const bool withSolarSystem =
      choice.constellationChoice == ALL_STARS_AND_PLANETS || choice.constellationChoice == PLANETS_ONLY;
  screen.clearScreen();
  drawSkyChart(screen, catalogue, observation, choice);
  if (withSolarSystem) positions = drawSolarSystem(screen, observation, choice.showFigureLines);
  drawInfoPanel(screen, observation, choice.showFigureLines, positions.moonPhase);
}

}  // namespace qv::bench
