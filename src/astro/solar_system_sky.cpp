/*
 * Builds everything one drawing shows outside the stars. The equator comes first, then the
 * planets, then the Sun and Moon. The ecliptic comes last, because it is traced from the Sun's
 * longitude that computeSunAndMoon sets.
 */
#include "astro/solar_system_sky.h"

#include <cmath>

#include "astro/planets.h"
#include "astro/sun_moon.h"

namespace qv {

namespace {

std::vector<ChartPoint> eclipticPoints(const Observation& observation, float sunLongitude) {
  std::vector<ChartPoint> points;
  if (!std::isfinite(sunLongitude)) return points;  // an undefined Sun gives no ecliptic (and no endless loop)
  // The ecliptic is traced for one full turn in 2-degree steps, starting at the Sun. The last step
  // lands at or just past the start, which closes the line.
  for (float longitude = sunLongitude; !(longitude - 360 > sunLongitude); longitude = longitude + 2) {
    const float declination = eclipticToDeclination(longitude, 0, observation.year);
    const float rightAscension = eclipticToRightAscension(longitude, 0, observation.year);
    points.push_back(projectToChart(observation.localSiderealTime, observation.latitude, rightAscension,
                                    declination, observation.year));
  }
  return points;
}

}  // namespace

std::vector<ChartPoint> equatorChartPoints(float localSiderealTime, float latitude, float year) {
  std::vector<ChartPoint> points;
  const float declination = 0;
  // Right ascensions run 0, 5, ..., 365, which gives 74 points. These are exact in float, and the
  // last overlaps the first so the circle closes.
  for (float rightAscension = 0; !(rightAscension - 360 > 5); rightAscension = rightAscension + 5) {
    points.push_back(projectToChart(localSiderealTime, latitude, rightAscension, declination, year));
  }
  return points;
}

SolarSystemSky computeSolarSystemSky(const Observation& observation) {
  SolarSystemSky sky;
  sky.equator = equatorChartPoints(observation.localSiderealTime, observation.latitude, observation.year);
  computePlanets(observation, sky.positions);
  // This must come before the ecliptic, which starts from sunLongitude.
  computeSunAndMoon(observation, sky.positions);
  sky.ecliptic = eclipticPoints(observation, sky.positions.sunLongitude);
  return sky;
}

}  // namespace qv
