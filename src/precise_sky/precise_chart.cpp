#include "precise_sky/precise_chart.h"

#include <cmath>

#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "precise_sky/precise_constants.h"

namespace qv {

namespace {

constexpr double ATMOSPHERE_ENLARGEMENT = 1.02;
constexpr float ECLIPTIC_STEP = 2;  // degrees between the ecliptic's points

double arcSineDegrees(double x) { return std::asin(x) * PRECISE_DEGREES_PER_RADIAN; }

double moonRadius(const BodyPlace& moon) { return arcSineDegrees(MOON_RADIUS_KM / (moon.distance * AU_KM)); }

double horizontalParallax(const BodyPlace& body) { return arcSineDegrees(EARTH_RADIUS_KM / (body.distance * AU_KM)); }

// The point opposite the Sun, where the centre of the Earth's shadow stands.
BodyPlace antiSun(const BodyPlace& sun) {
  return {std::fmod(sun.rightAscension + 180, 360.0), -sun.declination, sun.distance};
}

std::vector<ChartPoint> preciseEcliptic(const PreciseFrame& frame, float sunLongitude) {
  std::vector<ChartPoint> points;
  if (!std::isfinite(sunLongitude)) return points;  // an undefined moment gives no ecliptic (and no endless loop)
  for (float longitude = sunLongitude; !(longitude - 360 > sunLongitude); longitude = longitude + ECLIPTIC_STEP) {
    points.push_back(toChartPoint(preciseChartPoint(frame, eclipticOfDateToEquator(frame, longitude))));
  }
  return points;
}

BodyPlace plutoOfDate(const Observation& observation, const PreciseFrame& frame) {
  const EclipticPosition pluto = planetEclipticPosition(observation.daysSinceEpoch, PLUTO);
  return catalogueEclipticToDate(frame, pluto.longitude, pluto.latitude);
}

SolarSystemPositions precisePositions(const Observation& observation, const PreciseFrame& frame,
                                      const PreciseBodies& bodies) {
  SolarSystemPositions positions;
  for (int planet = 0; planet < PLANET_COUNT; ++planet) {
    const BodyPlace place = planet == PLUTO ? plutoOfDate(observation, frame) : bodies.planets[planet];
    const WideChartPoint point = preciseChartPoint(frame, place);
    if (planet == VENUS) positions.venusChartPoint = point;
    if (planet == MERCURY) positions.mercuryChartPoint = point;
    positions.planetChartPoints[planet] = toChartPoint(point);
  }
  // The model's ranges: the Sun's longitude in (0, 360].
  positions.sunLongitude = bodies.sunLongitude == 0 ? 360 : static_cast<float>(bodies.sunLongitude);
  positions.sunChartPoint = toChartPoint(preciseChartPoint(frame, bodies.sun));
  positions.shadowChartPoint = toChartPoint(preciseChartPoint(frame, antiSun(bodies.geocentricSun)));
  positions.moonLongitude = static_cast<float>(bodies.moonLongitude);
  positions.moonDeclination = static_cast<float>(bodies.moon.declination);
  positions.moonChartPoint = toChartPoint(preciseChartPoint(frame, bodies.moon));
  positions.moonPhase = moonPhaseNumber(positions.moonLongitude + (180 - positions.sunLongitude));
  positions.sunMoonDistance = static_cast<float>(separationDegrees(bodies.sun, bodies.moon));
  return positions;
}

}  // namespace

WideChartPoint preciseChartPoint(const PreciseFrame& frame, const BodyPlace& place) {
  return projectToChartWide(static_cast<float>(frame.localSiderealTime), frame.latitude,
                            static_cast<float>(place.rightAscension), static_cast<float>(place.declination), 0);
}

ChartPoint preciseStarChartPoint(const PreciseFrame& frame, float rightAscension, float declination) {
  return toChartPoint(preciseChartPoint(frame, catalogueToDate(frame, rightAscension, declination)));
}

bool seesSolarEclipse(const PreciseBodies& bodies, float sunAltitude) {
  const double sunRadius = SUN_RADIUS_AT_1_AU / bodies.sun.distance;
  return sunAltitude > 0 && separationDegrees(bodies.sun, bodies.moon) < sunRadius + moonRadius(bodies.moon);
}

EclipseState judgeUmbra(const PreciseBodies& bodies) {
  const BodyPlace& moon = bodies.geocentricMoon;
  const double sunRadius = SUN_RADIUS_AT_1_AU / bodies.geocentricSun.distance;
  const double umbra = ATMOSPHERE_ENLARGEMENT *
                       (horizontalParallax(moon) + horizontalParallax(bodies.geocentricSun) - sunRadius);
  const double fromCentre = separationDegrees(moon, antiSun(bodies.geocentricSun));
  const double radius = moonRadius(moon);
  if (fromCentre + radius <= umbra) return EclipseState::TOTAL;
  if (fromCentre - radius < umbra) return EclipseState::PARTIAL;
  return EclipseState::NONE;
}

SolarSystemView preciseSolarSystemView(const Observation& observation, const PreciseFrame& frame) {
  const PreciseBodies bodies = computePreciseBodies(frame);
  SolarSystemView view;
  view.sky.equator = equatorChartPoints(static_cast<float>(frame.localSiderealTime), frame.latitude, observation.year);
  view.sky.positions = precisePositions(observation, frame, bodies);
  view.sky.ecliptic = preciseEcliptic(frame, view.sky.positions.sunLongitude);
  const SolarSystemPositions& positions = view.sky.positions;
  view.solarEclipse = seesSolarEclipse(bodies, positions.sunChartPoint.altitude);
  // The distance the notice shows is the model's: the Moon from the shadow's centre on the chart.
  const LunarEclipseJudgement onChart =
      judgeLunarEclipse(positions.moonChartPoint.x, positions.moonChartPoint.y, positions.shadowChartPoint.x,
                        positions.shadowChartPoint.y, positions.moonPhase);
  view.lunarEclipse = {onChart.distance, judgeUmbra(bodies)};
  return view;
}

}  // namespace qv
