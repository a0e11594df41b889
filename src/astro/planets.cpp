/*
 * Places the eight planets on the chart by one fixed chain of steps. For each planet, Kepler's
 * equation gives the heliocentric longitude, the ellipse gives the radius vector, and both are
 * projected onto the ecliptic. The planet is then seen from the Earth: Mercury and Venus use one
 * longitude formula, the other planets another, and the latitude follows from that longitude.
 * computePlanets computes the Earth's orbit once and shares it with all eight planets. It then
 * turns each ecliptic position into declination, right ascension and a chart point.
 */
#include "astro/planets.h"

#include "astro/numeric.h"

namespace qv {

namespace {

// The Earth's heliocentric longitude L (degrees) and radius vector R (astronomical units).
struct EarthOrbit {
  float longitude;
  float radius;
};

// The Earth's longitude and radius vector come from the same two steps as a planet's, with a
// semi-major axis of 1.
EarthOrbit earthOrbit(float daysSinceEpoch) {
  const OrbitalElements& earth = EARTH_ELEMENTS;
  float l = planetHeliocentricLongitude(daysSinceEpoch, earth.period, earth.meanLongitude,
                                        earth.perihelionLongitude, earth.eccentricity);
  return {l, radiusVector(l, earth.semiMajorAxis, earth.eccentricity, earth.perihelionLongitude)};
}

// Steps 1 to 4 of one planet: heliocentric orbit, onto the ecliptic, geocentric longitude and latitude.
EclipticPosition geocentricPosition(float daysSinceEpoch, int planet, EarthOrbit earth) {
  const OrbitalElements& orbit = PLANET_ELEMENTS[planet];
  float l = planetHeliocentricLongitude(daysSinceEpoch, orbit.period, orbit.meanLongitude,
                                        orbit.perihelionLongitude, orbit.eccentricity);
  float r = radiusVector(l, orbit.semiMajorAxis, orbit.eccentricity, orbit.perihelionLongitude);
  EclipticProjection projected = projectOntoEcliptic(l, r, orbit.nodeLongitude, orbit.inclination);
  // The elements place Mercury and Venus inside the Earth's orbit, so they take the formula
  // measured from the Sun's direction.
  bool inner = planet == VENUS || planet == MERCURY;
  float longitude = inner ? innerPlanetLongitude(projected.longitude, projected.radiusVector, earth.longitude,
                                                 earth.radius)
                          : outerPlanetLongitude(projected.longitude, projected.radiusVector, earth.longitude,
                                                 earth.radius);
  float latitude = planetLatitude(projected.longitude, projected.radiusVector, earth.longitude, earth.radius,
                                  projected.latitude, longitude);
  return {longitude, latitude};
}

}  // namespace

float planetHeliocentricLongitude(float daysSinceEpoch, float period, float meanLongitude,
                                  float perihelionLongitude, float eccentricity) {
  const float d = daysSinceEpoch;
  // Mean motion since the epoch, degrees.
  float n = 360 * (d - 0.0003 * d / 365.2425) / (365.2422 * period);
  // Over long spans n runs many turns, so the staged reduction is needed. The sum on the next line
  // then lies in (-360, 720), which whole-turn wrapping closes.
  n = reduceAngle(n);
  // Mean anomaly: mean longitude less the longitude of perihelion.
  float m = wrapDegrees(meanLongitude + n - perihelionLongitude);
  // solveKepler needs the mean anomaly in (0, 360], and the wrap above ensures it. It returns a
  // true anomaly in (-180, 180).
  KeplerSolution orbit = solveKepler(m, eccentricity, PI_TEN_DIGITS);
  return wrapDegrees(perihelionLongitude + orbit.trueAnomaly);
}

float radiusVector(float heliocentricLongitude, float semiMajorAxis, float eccentricity,
                   float perihelionLongitude) {
  // Example: at perihelion the cosine is 1, so the Earth's R = (1 - e^2) / (1 + e) = 1 - e =
  // 0.98328.
  const float pi = PI_SINGLE;
  const float e = eccentricity;
  // r = a (1 - e^2) / (1 + e cos(true anomaly))
  return semiMajorAxis * (1 - static_cast<long double>(e) * e) /
         (1 + e * cosine(pi * (heliocentricLongitude - perihelionLongitude) / 180));
}

EclipticProjection projectOntoEcliptic(float heliocentricLongitude, float radiusVector, float nodeLongitude,
                                       float inclination) {
  // This is left unwrapped; matchQuadrant below measures against it.
  float fromNode = heliocentricLongitude - nodeLongitude;  // argument of latitude, degrees
  // Heliocentric latitude: sin(psi) = sin(i) sin(l - Omega).
  float s = sine(truncatedPiRadians(inclination)) * sine(truncatedPiRadians(fromNode));
  float psi = arcSinForm(s);
  // The radius shortened by cos(psi) gives its length in the ecliptic plane.
  float projectedRadius = cosine(psi) * radiusVector;
  // Longitude along the ecliptic: tan(l' - Omega) = tan(l - Omega) cos(i).
  float a = arcTangent(tangent(truncatedPiRadians(fromNode)) * cosine(truncatedPiRadians(inclination))) * 180 / PI_TRUNCATED;
  // The principal arc tangent lies in (-90, 90). It is moved by half-turns to within 90 degrees of
  // fromNode. With fromNode = 200 and a small inclination, atan gives about 20, and this turns it
  // into about 200.
  a = matchQuadrant(a, fromNode);
  // The longitude is nodeLongitude + a, not wrapped; psi stays in radians for planetLatitude.
  return {nodeLongitude + a, projectedRadius, psi};
}

float outerPlanetLongitude(float projectedLongitude, float projectedRadius, float earthLongitude,
                           float earthRadius) {
  const float lp = projectedLongitude, rp = projectedRadius, l = earthLongitude, r = earthRadius;
  // The planet seen from the Earth: its longitude plus the angle Sun-planet-Earth.
  float lambda = lp + DEGREES_PER_RADIAN_TRUNCATED * arcTangent(r * sine(truncatedPiRadians(lp - l)) /
                                                      (rp - r * cosine(truncatedPiRadians(lp - l))));
  return wrapDegrees(lambda);
}

float innerPlanetLongitude(float projectedLongitude, float projectedRadius, float earthLongitude,
                           float earthRadius) {
  const float lp = projectedLongitude, rp = projectedRadius, l = earthLongitude, r = earthRadius;
  // The direction of the Sun from the Earth plus the angle Sun-Earth-planet.
  float lambda = (180 + l) + arcTangent(rp * sine(truncatedPiRadians(l - lp)) / (r - rp * cosine(truncatedPiRadians(l - lp)))) *
                                 DEGREES_PER_RADIAN_TRUNCATED;
  return wrapDegrees(lambda);
}

float planetLatitude(float projectedLongitude, float projectedRadius, float earthLongitude, float earthRadius,
                     float heliocentricLatitude, float geocentricLongitude) {
  const float lp = projectedLongitude, rp = projectedRadius, l = earthLongitude, r = earthRadius;
  // tan(beta) = r' tan(psi) sin(lambda - l') / (R sin(l' - L))
  float v = rp * tangent(heliocentricLatitude) * sine(tenDigitRadians(geocentricLongitude - lp)) /
            (sine(tenDigitRadians(lp - l)) * r);
  return arcTangent(v) * 180 / PI_TEN_DIGITS;
}

EclipticPosition planetEclipticPosition(float daysSinceEpoch, int planet) {
  // This computes the Earth's orbit on every call. computePlanets computes it once for all eight
  // planets.
  return geocentricPosition(daysSinceEpoch, planet, earthOrbit(daysSinceEpoch));
}

void computePlanets(const Observation& observation, SolarSystemPositions& positions) {
  const float year = observation.year;
  EarthOrbit earth = earthOrbit(observation.daysSinceEpoch);
  for (int planet = 0; planet < PLANET_COUNT; ++planet) {
    EclipticPosition position = geocentricPosition(observation.daysSinceEpoch, planet, earth);
    float declination = eclipticToDeclination(position.longitude, position.latitude, year);
    float rightAscension = eclipticToRightAscension(position.longitude, position.latitude, year);
    WideChartPoint point = projectToChartWide(observation.localSiderealTime, observation.latitude,
                                              rightAscension, declination, year);
    // Only Venus and Mercury keep the double-precision point. The array entry for every planet is
    // the single-precision copy.
    if (planet == VENUS) positions.venusChartPoint = point;
    if (planet == MERCURY) positions.mercuryChartPoint = point;
    positions.planetChartPoints[planet] = toChartPoint(point);
  }
}

}  // namespace qv
