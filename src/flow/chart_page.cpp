#include "flow/chart_page.h"

#include "astro/precession.h"
#include "astro/solar_system_sky.h"
#include "flow/shown_words.h"
#ifndef QV_WITHOUT_PRECISE_SKY
#include "precise_sky/precise_chart.h"
#endif
#include "precise_sky/precise_years.h"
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

// The stars the choice shows, each placed on the chart by `place`.
template <typename Place>
std::vector<PlacedStar> placeChosenStars(CatalogueReader& catalogue, const ConstellationChoice& choice, Place place) {
  std::vector<PlacedStar> stars;
  stars.reserve(STAR_COUNT);
  catalogue.rewindCatalogue();
  for (StarRecord star = catalogue.readStarRecord(); !isEndRecord(star); star = catalogue.readStarRecord()) {
    if (!showsStar(choice, star)) continue;
    stars.push_back({star.constellation, star.brightnessClass, place(star)});
  }
  return stars;
}

// The page's stars and solar system from the modern ephemeris.
void placePrecisely(ChartPage& page, CatalogueReader& catalogue, const Observation& observation,
                    const DisplayChoice& display) {
#ifndef QV_WITHOUT_PRECISE_SKY
  const PreciseFrame frame = preciseFrame(observation);
  page.stars = placeChosenStars(catalogue, display.constellation, [&frame](const StarRecord& star) {
    return preciseStarChartPoint(frame, star.rightAscension, star.declination);
  });
  if (drawsSolarSystem(display.constellation)) page.solarSystem = preciseSolarSystemView(observation, frame);
  page.preciseSky = true;
#else
  (void)page, (void)catalogue, (void)observation, (void)display;  // never asked for: drawsPreciseSky is false
#endif
}

// The precise places of the bodies beside the model's solar system.
void addPreciseRings(ChartPage& page, const Observation& observation) {
#ifndef QV_WITHOUT_PRECISE_SKY
  page.preciseRings = preciseSolarSystemView(observation, preciseFrame(observation)).sky.positions;
#else
  (void)page, (void)observation;  // never asked for: drawsPreciseSky is false
#endif
}

}  // namespace

std::vector<PlacedStar> placeStars(CatalogueReader& catalogue, const Observation& observation,
                                   const ConstellationChoice& choice) {
  return placeChosenStars(catalogue, choice, [&observation](const StarRecord& star) {
    return projectStarToChart(observation.localSiderealTime, observation.latitude, star.rightAscension,
                              star.declination, observation.year);
  });
}

bool drawsPreciseSky(const DisplayChoice& display, const Observation& observation) {
  return PRECISE_SKY_BUILT && display.preciseSky && preciseSkyCovers(observation.year, observation.month, observation.day, observation.gmtHours);
}

ChartPage computeChartPage(CatalogueReader& catalogue, const Observation& observation, const DisplayChoice& display,
                           float lastMoonPhase, Language language) {
  ChartPage page;
  if (drawsPreciseSky(display, observation) && !display.comparingSkies) {
    placePrecisely(page, catalogue, observation, display);
  } else {
    page.stars = placeStars(catalogue, observation, display.constellation);
    if (drawsSolarSystem(display.constellation)) page.solarSystem = judgedSolarSystem(observation);
    if (page.solarSystem && drawsPreciseSky(display, observation)) addPreciseRings(page, observation);
  }
  page.showFigureLines = display.showFigureLines;
  page.observation = observation;
  page.moonPhase = page.solarSystem ? page.solarSystem->sky.positions.moonPhase : lastMoonPhase;
  page.words = chartWords(language);
  return page;
}

}  // namespace qv
