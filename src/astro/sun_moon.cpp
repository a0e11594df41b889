#include "astro/sun_moon.h"

#include <algorithm>
#include <cmath>

#include "astro/numeric.h"

namespace qv {

namespace {

// The Moon's mean orbit at the epoch 1975 January 0.0 (degrees, eccentricity).
constexpr float MOON_MEAN_LONGITUDE = 124.8756f;  // l0
constexpr float MOON_PERIGEE_LONGITUDE = 145.9601f;  // P0
constexpr float MOON_NODE_LONGITUDE = 248.6441f;  // N0
constexpr float MOON_INCLINATION = 5.1453f;
constexpr float MOON_ECCENTRICITY = 0.0549f;
constexpr float MOON_PARALLAX = 0.9507f;  // horizontal parallax at the mean distance, degrees

// The phase angle brought into [0, 360] turn by turn (not a number and infinities stay as they are;
// a value beyond 100 turns is reduced by its exact remainder first, which is what the steps give).
float phaseAngleIntoTurn(float f) {
  if (!std::isfinite(f)) return f;
  if (std::fabs(f) >= 36000) f = std::fmod(f, 360.0f);
  for (;;) {
    if (0 <= f && f <= 360) return f;
    if (f > 360) f = f - 360;
    if (f < 0) f = f + 360;
  }
}

}  // namespace

SunPosition sunPosition(float daysSinceEpoch, float longitudeAtEpoch, float perigeeLongitude,
                        float eccentricity) {
  const float d = daysSinceEpoch;
  // Mean motion of the Sun since the epoch, degrees.
  float n = 360 * (d + 0.0003 * d / 365.2422) / 365.2422;
  n = reduceAngle(n);
  // Mean anomaly: mean longitude less the longitude of perigee.
  float m = wrapDegrees(longitudeAtEpoch + n - perigeeLongitude);
  KeplerSolution orbit = solveKepler(m, eccentricity, PI_ROUNDED);
  float longitude = wrapDegrees(perigeeLongitude + orbit.trueAnomaly);
  return {longitude, orbit.meanAnomaly};
}

float moonPhaseNumber(float phaseAngle) {
  float f = phaseAngleIntoTurn(phaseAngle);
  // Illuminated fraction times ten; negative on the waning half, where the Moon is west of the Sun.
  float phase = (cosine(singleRadians(f)) + 1) / 2 * 10;
  if (sine(singleRadians(f)) > 0) phase = -phase;
  return phase;
}

MoonPosition moonPosition(float dayNumberOfDate, float gmtHours, double month) {
  const float pi = PI_SINGLE;
  const float e = MOON_ECCENTRICITY;
  float d = gmtHours / 24 + dayNumberOfDate;
  SunPosition sun = sunPosition(d, SUN_LONGITUDE_AT_EPOCH, SUN_PERIGEE_LONGITUDE, SUN_ECCENTRICITY);

  // Mean longitude, mean anomaly and ascending node.
  float l = reduceAngle(MOON_MEAN_LONGITUDE + 360 * d / month);
  float mm = reduceAngle(l - 360 * d / 3232.4625 - MOON_PERIGEE_LONGITUDE);
  float node = reduceAngle(MOON_NODE_LONGITUDE - 360 * d / 6797.3025);

  // Evection, from the Sun's pull on the elongated orbit.
  float evection = 1.274 * sine(singleRadians((l - sun.longitude) + (l - sun.longitude) - mm));
  // Annual equation and third correction, with the Sun's mean anomaly.
  float annual = 0.186 * sine(sun.meanAnomaly);
  float third = 0.37 * sine(sun.meanAnomaly);
  float correctedAnomaly = mm + evection - annual - third;
  // Equation of the centre.
  float centre = 6.289 * sine(singleRadians(correctedAnomaly));
  float correctedLongitude = ((evection + l) - annual) + centre;
  // Variation, then the true longitude in the orbit.
  float variation = 0.658 * sine(singleRadians(2 * (correctedLongitude - sun.longitude)));
  float trueLongitude = correctedLongitude + variation;
  float correctedNode = node - 0.16 * sine(sun.meanAnomaly);

  // From the orbit onto the ecliptic.
  float argument = trueLongitude - correctedNode;  // distance from the node along the orbit
  float y = arcTangent(tangent(singleRadians(argument)) * cosine(singleRadians(MOON_INCLINATION))) * (180 / pi);
  y = matchQuadrant(y, argument);
  float longitude = correctedNode + y;
  float s = sine(singleRadians(argument)) * sine(singleRadians(MOON_INCLINATION));
  float latitude = (180 / pi) * arcSinForm(s);

  float phase = moonPhaseNumber(trueLongitude + (180 - sun.longitude));

  // Distance in units of the mean distance, and the horizontal parallax there.
  float rho = (1 - static_cast<long double>(e) * e) / (1 + e * cosine(singleRadians(correctedAnomaly + centre)));
  float parallax = MOON_PARALLAX / rho;
  return {longitude, latitude, phase, parallax};
}

float moonParallaxCorrection(float parallax, float latitude, float moonDeclination, float gmtHours) {
  const float pi = PI_SINGLE;
  float hourAngle = 15 * (gmtHours - 12);  // the Sun's hour angle at Greenwich, degrees
  // Cosine of the Moon's zenith distance.
  float cosZenith = cosine(singleRadians(hourAngle)) *
                        (cosine(singleRadians(latitude)) * cosine(singleRadians(moonDeclination))) +
                    sine(singleRadians(latitude)) * sine(singleRadians(moonDeclination));
  // atan(sqrt(1 - c*c) / c), plus pi below the horizon: the arc cosine of the helper, radians.
  float zenith = arcCos(cosZenith);
  // Parallax in altitude, sin(z) tan(p).
  float c = sine(zenith) * tangent(singleRadians(parallax));
  return arcTangent(c) * 180 / pi;
}

float zenithEclipticLatitude(float latitude, float localSiderealTime) {
  const float pi = PI_SINGLE;
  float theta = 15 * localSiderealTime;  // the zenith's right ascension, degrees
  float s = sine(singleRadians(latitude)) * cosine(FIXED_OBLIQUITY) -
            cosine(singleRadians(latitude)) * sine(FIXED_OBLIQUITY) * sine(singleRadians(theta));
  // Rounding may carry s a hair beyond 1 where the zenith meets the ecliptic's pole; the arc sine is taken
  // of the clamped value in double precision (the arc-sine form would stop there with a run-time error).
  return arcSine(std::clamp(s, -1.0f, 1.0f)) * 180 / pi;
}

float parallaxShiftedLatitude(float moonLatitude, float correction, float zenithLatitude) {
  if (zenithLatitude <= moonLatitude) return moonLatitude + correction;  // the zenith south of the Moon
  return moonLatitude - correction;
}

void computeSunAndMoon(const Observation& observation, SolarSystemPositions& positions, double month) {
  const float year = observation.year;
  const float lst = observation.localSiderealTime;
  const float latitude = observation.latitude;

  // The Sun.
  SunPosition sun = sunPosition(observation.daysSinceEpoch, SUN_LONGITUDE_AT_EPOCH, SUN_PERIGEE_LONGITUDE,
                                SUN_ECCENTRICITY);
  float declination = eclipticToDeclination(sun.longitude, 0, year);
  float rightAscension = eclipticToRightAscension(sun.longitude, 0, year);
  positions.sunLongitude = sun.longitude;
  positions.sunChartPoint = projectToChart(lst, latitude, rightAscension, declination, year);

  // The centre of the Earth's shadow, opposite the Sun on the ecliptic.
  float shadowLongitude = sun.longitude + 180;
  if (shadowLongitude > 360) shadowLongitude = shadowLongitude - 360;
  declination = eclipticToDeclination(shadowLongitude, 0, year);
  rightAscension = eclipticToRightAscension(shadowLongitude, 0, year);
  positions.shadowChartPoint = projectToChart(lst, latitude, rightAscension, declination, year);

  // The Moon.
  float dayCount = dayNumber(observation.day, observation.month, observation.year);
  MoonPosition moon = moonPosition(dayCount, observation.gmtHours, month);
  rightAscension = eclipticToRightAscension(moon.longitude, moon.latitude, year);
  float moonDeclination = eclipticToDeclination(moon.longitude, moon.latitude, year);
  positions.moonLongitude = moon.longitude;
  positions.moonDeclination = moonDeclination;
  positions.moonChartPoint = projectToChart(lst, latitude, rightAscension, moonDeclination, year);
  positions.moonPhase = moon.phase;

  // Sun-Moon distance, with the Moon's latitude as seen from the observer: the parallax pushes the Moon
  // away from the zenith, south for observers in the north, north where the zenith lies south of the Moon.
  float correction = moonParallaxCorrection(moon.parallax, latitude, moonDeclination, observation.gmtHours);
  float apparentLatitude = parallaxShiftedLatitude(moon.latitude, correction, zenithEclipticLatitude(latitude, lst));
  long double longitudeDifference = sun.longitude - moon.longitude;
  positions.sunMoonDistance = squareRoot(static_cast<double>(longitudeDifference * longitudeDifference +
                                                             static_cast<long double>(apparentLatitude) *
                                                                 apparentLatitude));
}

}  // namespace qv
