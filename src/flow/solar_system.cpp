#include "flow/solar_system.h"

#include <array>
#include <cmath>
#include <string_view>

#include "astro/coordinates.h"
#include "astro/planets.h"
#include "views/moon_figure.h"
#include "views/sky_symbols.h"

namespace qv {

namespace {

// Colours of the Moon figure: dark (unlit new Moon), lit, partial and total lunar eclipse.
constexpr int MOON_DARK = 8;
constexpr int MOON_LIT = 14;
constexpr int MOON_PARTIAL = 7;
constexpr int MOON_TOTAL = 6;
// During a solar eclipse the Moon is first drawn with the total-eclipse colour dark grey.
constexpr int MOON_TOTAL_IN_SOLAR_ECLIPSE = 8;

constexpr int SOLAR_NOTICE_ROW = 26;

struct Marker {
  ChartPoint point;
  float bodyCode;
  float colour;
};

// Venus and Mercury come again after the Sun, so that in front of the Sun their markers lie on top of it.
std::array<Marker, 11> markerTable(const SolarSystemPositions& positions) {
  const auto& planets = positions.planetChartPoints;
  const ChartPoint venus = toChartPoint(positions.venusChartPoint);
  const ChartPoint mercury = toChartPoint(positions.mercuryChartPoint);
  return {{
      {planets[PLUTO], BodyCode::PLUTO, 1},
      {planets[NEPTUNE], BodyCode::NEPTUNE, 6},
      {planets[URANUS], BodyCode::URANUS, 6},
      {planets[SATURN], BodyCode::SATURN, 12},
      {planets[JUPITER], BodyCode::JUPITER, 12},
      {planets[MARS], BodyCode::MARS, 13},
      {venus, BodyCode::VENUS, 13},
      {mercury, BodyCode::MERCURY, 12},
      {positions.sunChartPoint, BodyCode::SUN, 15},
      {venus, BodyCode::VENUS, 13},
      {mercury, BodyCode::MERCURY, 12},
  }};
}

void drawMarkers(Screen& screen, const SolarSystemPositions& positions) {
  for (const Marker& marker : markerTable(positions)) {
    if (isDrawable(marker.point)) {
      drawBodyMarker(screen, marker.point.x, marker.point.y, marker.bodyCode, marker.colour);
    }
  }
}

void drawMoon(Screen& screen, const SolarSystemPositions& positions, float totalColour) {
  const ChartPoint& moon = positions.moonChartPoint;
  const ChartPoint& shadow = positions.shadowChartPoint;
  if (!hasFiniteOffsets(moon)) return;
  drawSkyMoon(screen, moon.x, moon.y, shadow.x, shadow.y, positions.moonPhase, MOON_DARK, MOON_LIT,
              MOON_PARTIAL, totalColour);
}

// The notice with the Sun-Moon distance, and the Moon drawn wherever it stands; otherwise the notice area
// is wiped with black blocks.
void showSolarEclipseNotice(Screen& screen, const SolarSystemPositions& positions) {
  if (positions.sunMoonDistance <= SOLAR_ECLIPSE_LIMIT) {
    screen.setTextPosition(SOLAR_NOTICE_ROW, 1);
    screen.printText("Sonnenfinsternis");
    screen.endLine();
    screen.printText("Abstand Sonne-Mond:");
    screen.printFormatted("#.###", positions.sunMoonDistance);
    screen.printText("\xF8");
    screen.endLine();
    drawMoon(screen, positions, MOON_TOTAL_IN_SOLAR_ECLIPSE);
    return;
  }
  screen.setColour(0);
  screen.setTextPosition(SOLAR_NOTICE_ROW, 1);
  screen.printText(std::string(18, '\xDB'));
  screen.endLine();
  screen.printText(std::string(25, '\xDB'));
  screen.endLine();
  screen.setColour(15);
}

// Dots every 2 degrees of ecliptic longitude, starting at the Sun and going once round.
void drawEcliptic(Screen& screen, const Observation& observation, float sunLongitude) {
  if (!std::isfinite(sunLongitude)) return;  // an undefined Sun gives no ecliptic (and no endless loop)
  for (float longitude = sunLongitude; !(longitude - 360 > sunLongitude); longitude = longitude + 2) {
    const float declination = eclipticToDeclination(longitude, 0, observation.year);
    const float rightAscension = eclipticToRightAscension(longitude, 0, observation.year);
    ChartPoint point = projectToChart(observation.localSiderealTime, observation.latitude, rightAscension,
                                      declination, observation.year);
    if (isDrawable(point)) drawSkySymbol(screen, point.x, point.y, SymbolKind::ECLIPTIC_DOT);
  }
}

}  // namespace

SolarSystemPositions drawSolarSystem(Screen& screen, Observation& observation, float showFigureLines) {
  drawEquator(screen, observation.localSiderealTime, observation.latitude, observation.year, showFigureLines);
  observation.daysSinceEpoch = computeDaysSinceEpoch(observation);
  SolarSystemPositions positions;
  computePlanets(observation, positions);
  computeSunAndMoon(observation, positions);
  drawMarkers(screen, positions);
  showSolarEclipseNotice(screen, positions);
  if (isDrawable(positions.moonChartPoint)) drawMoon(screen, positions, MOON_TOTAL);
  drawEcliptic(screen, observation, positions.sunLongitude);
  return positions;
}

}  // namespace qv
