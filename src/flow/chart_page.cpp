#include "flow/chart_page.h"

#include "astro/precession.h"
#include "astro/eclipses.h"
#include "astro/solar_system_sky.h"
#include "flow/shown_words.h"
#include "precise_sky/precise_chart.h"
#include "precise_sky/precise_years.h"

namespace qv {

namespace {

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
  const PreciseFrame frame = preciseFrame(observation);
  page.stars = placeChosenStars(catalogue, display.constellation, [&frame](const StarRecord& star) {
    return preciseStarChartPoint(frame, star.rightAscension, star.declination);
  });
  if (drawsSolarSystem(display.constellation)) page.solarSystem = preciseSolarSystemView(observation, frame);
  page.preciseSky = true;
}

// The precise places of the bodies beside the model's solar system.
void addPreciseRings(ChartPage& page, const Observation& observation) {
  page.preciseRings = preciseSolarSystemView(observation, preciseFrame(observation)).sky.positions;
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
  return display.preciseSky && preciseSkyReach(observation) == PreciseSkyReach::Drawable;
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
