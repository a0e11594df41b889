#include "views/solar_system.h"

#include <array>
#include <string_view>

#include "views/eclipse_notices.h"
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

struct Marker {
  ChartPoint point;
  BodyCode body;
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

// The label of a body; nothing for a code without a marker.
std::string_view labelOf(const BodyLabels& labels, BodyCode body) {
  switch (body) {
    case BodyCode::SUN: return labels.sun;
    case BodyCode::MERCURY: return labels.mercury;
    case BodyCode::VENUS: return labels.venus;
    case BodyCode::MARS: return labels.mars;
    case BodyCode::JUPITER: return labels.jupiter;
    case BodyCode::SATURN: return labels.saturn;
    case BodyCode::URANUS: return labels.uranus;
    case BodyCode::NEPTUNE: return labels.neptune;
    case BodyCode::PLUTO: return labels.pluto;
  }
  return {};
}

void drawMarkers(Screen& screen, const SolarSystemPositions& positions, const BodyLabels& labels) {
  for (const Marker& marker : markerTable(positions)) {
    if (isDrawable(marker.point)) {
      drawBodyMarker(screen, marker.point.x, marker.point.y, marker.body, marker.colour, labelOf(labels, marker.body));
    }
  }
}

void drawRing(Screen& screen, const ChartPoint& point, float colour) {
  if (!isDrawable(point)) return;
  const auto [x, y] = markerPixel(point.x, point.y);
  screen.drawCircle(x, y, PLACE_RING_RADIUS, colour);
}

void drawMoon(Screen& screen, const SolarSystemView& view, float totalColour, const EclipseNoticeWords& lunarNotice) {
  const ChartPoint& moon = view.sky.positions.moonChartPoint;
  if (!hasFiniteOffsets(moon)) return;
  drawSkyMoon(screen, moon.x, moon.y, view.sky.positions.moonPhase, view.lunarEclipse, MOON_DARK, MOON_LIT,
              MOON_PARTIAL, totalColour, lunarNotice);
}

// The notice with the Sun-Moon distance, and the Moon drawn wherever it stands; otherwise the notice area
// is wiped.
void showSolarEclipseNotice(Screen& screen, const SolarSystemView& view, const ChartWords& words) {
  if (view.solarEclipse) {
    printSolarEclipseNotice(screen, view.sky.positions.sunMoonDistance, words.solarEclipse);
    drawMoon(screen, view, MOON_TOTAL_IN_SOLAR_ECLIPSE, words.lunarEclipse);
    return;
  }
  blankSolarEclipseNotice(screen, words.solarEclipse);
}

// Dots every 2 degrees of ecliptic longitude, starting at the Sun and going once round.
void drawEcliptic(Screen& screen, const std::vector<ChartPoint>& points) {
  for (const ChartPoint& point : points) {
    if (isDrawable(point)) drawSkySymbol(screen, point.x, point.y, ECLIPTIC_DOT);
  }
}

}  // namespace

void drawSolarSystem(Screen& screen, const SolarSystemView& view, bool showFigureLines, const ChartWords& words) {
  drawEquator(screen, view.sky.equator, showFigureLines);
  drawMarkers(screen, view.sky.positions, words.bodies);
  showSolarEclipseNotice(screen, view, words);
  if (isDrawable(view.sky.positions.moonChartPoint)) drawMoon(screen, view, MOON_TOTAL, words.lunarEclipse);
  drawEcliptic(screen, view.sky.ecliptic);
}

void drawPlaceRings(Screen& screen, const SolarSystemPositions& positions) {
  for (const Marker& marker : markerTable(positions)) drawRing(screen, marker.point, marker.colour);
  drawRing(screen, positions.moonChartPoint, MOON_LIT);
}

}  // namespace qv
