#include "flow/chart_page.h"

#include "astro/precession.h"
#include "astro/solar_system_sky.h"
#include "views/eclipse_notices.h"
#include "views/moon_figure.h"

namespace qv {

namespace {

// The solar system of the observation and what it shows of eclipses: a solar eclipse when the Moon comes
// within SOLAR_ECLIPSE_LIMIT of the Sun, a lunar one when a full Moon stands in the Earth's shadow.
SolarSystemView judgedSolarSystem(const Observation& observation) {
  SolarSystemView view;
  view.sky = computeSolarSystemSky(observation);
  const SolarSystemPositions& positions = view.sky.positions;
  view.solarEclipse = positions.sunMoonDistance <= SOLAR_ECLIPSE_LIMIT;
  const ChartPoint& moon = positions.moonChartPoint;
  const ChartPoint& shadow = positions.shadowChartPoint;
  view.lunarEclipse = judgeLunarEclipse(moon.x, moon.y, shadow.x, shadow.y, positions.moonPhase);
  return view;
}

}  // namespace

std::vector<PlacedStar> placeStars(CatalogueReader& catalogue, const Observation& observation,
                                   const ConstellationChoice& choice) {
  std::vector<PlacedStar> stars;
  stars.reserve(STAR_COUNT);
  catalogue.rewindCatalogue();
  for (StarRecord star = catalogue.readStarRecord(); !isEndRecord(star); star = catalogue.readStarRecord()) {
    if (!showsStar(choice, star)) continue;
    stars.push_back({star.constellation, star.brightnessClass,
                     projectStarToChart(observation.localSiderealTime, observation.latitude, star.rightAscension,
                                        star.declination, observation.year)});
  }
  return stars;
}

ChartPage computeChartPage(CatalogueReader& catalogue, const Observation& observation, const DisplayChoice& display,
                           float lastMoonPhase) {
  ChartPage page;
  page.stars = placeStars(catalogue, observation, display.constellation);
  if (drawsSolarSystem(display.constellation)) page.solarSystem = judgedSolarSystem(observation);
  page.showFigureLines = display.showFigureLines;
  page.observation = observation;
  page.moonPhase = page.solarSystem ? page.solarSystem->sky.positions.moonPhase : lastMoonPhase;
  return page;
}

}  // namespace qv
