#include "astro/coordinates.h"

#include "astro/numeric.h"

namespace qv {

ChartPoint toChartPoint(const WideChartPoint& point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.altitude)};
}

float eclipticToRightAscension(float longitude, float latitude, float year) {
  // Obliquity of the ecliptic in radians, a slow oscillation around 24.3 degrees in this model.
  float obliquity = PI_TEN_DIGITS * (1.1915 * cosine(PI_TEN_DIGITS * (year + 6236.68) / 4000) + 23.1085) / 180;
  // tan(alpha) = (sin(lambda) cos(eps) - tan(beta) sin(eps)) / cos(lambda), as a principal value.
  float a = arcTangent(tangent(tenDigitRadians(longitude)) * cosine(obliquity) -
                       tangent(tenDigitRadians(latitude)) * sine(obliquity) / cosine(tenDigitRadians(longitude))) *
            DEGREES_PER_RADIAN_TEN_DIGITS;
  return matchQuadrant(a, longitude);  // into the half-turn of the longitude
}

float eclipticToDeclination(float longitude, float latitude, float /*year*/) {
  const float obliquity = FIXED_OBLIQUITY;
  // sin(delta) = sin(lambda) cos(beta) sin(eps) + sin(beta) cos(eps)
  float s = sine(tenDigitRadians(longitude)) * (cosine(tenDigitRadians(latitude)) * sine(obliquity)) +
            sine(tenDigitRadians(latitude)) * cosine(obliquity);
  return arcSinForm(s) * DEGREES_PER_RADIAN_TEN_DIGITS;
}

WideChartPoint projectToChartWide(float localSiderealTime, float latitude, float rightAscension,
                                  float declination, float /*year*/) {
  // Hour angle: how far the object has turned west of the meridian, in hours, then degrees.
  float hourAngle = localSiderealTime - rightAscension / 15;
  if (hourAngle < 0) hourAngle = hourAngle + 24;
  float hourAngleDegrees = 15 * hourAngle;

  float azimuth;  // degrees from north through east
  float altitude;
  if (latitude == 90) {
    azimuth = 180 + hourAngleDegrees;  // at the north pole the declination is the altitude
    altitude = declination;
  } else if (latitude == -90) {
    azimuth = 360 - hourAngleDegrees;
    altitude = -declination;
  } else {
    const double sinDeclination = sine(truncatedPiRadians(declination));
    const double sinLatitude = sine(truncatedPiRadians(latitude));
    const double cosLatitude = cosine(truncatedPiRadians(latitude));
    // sin(a) = cos(H) cos(delta) cos(phi) + sin(delta) sin(phi)
    float sinAltitude = cosine(truncatedPiRadians(hourAngleDegrees)) *
                            (cosine(truncatedPiRadians(declination)) * cosLatitude) +
                        sinDeclination * sinLatitude;
    altitude = arcSinFormWide(sinAltitude) * 180 / PI_TRUNCATED;
    // cos(A) = (sin(delta) - sin(phi) sin(a)) / (cos(a) cos(phi))
    float numerator = sinDeclination - sinLatitude * sinAltitude;
    float denominator = squareRoot(1 - sinAltitude * sinAltitude) * cosLatitude;
    float c = numerator / denominator;
    if (c < -1) c = -1;  // rounding (and the zenith's 0 / 0) must not leave arcCos' domain
    if (c > 1) c = 1;
    float azimuthFromNorth = arcCos(c) * 180 / PI_TRUNCATED;
    // East of the meridian the azimuth is the angle itself, west of it the rest of the turn.
    azimuth = sine(truncatedPiRadians(hourAngleDegrees)) < 0 ? azimuthFromNorth : 360 - azimuthFromNorth;
  }

  // 2 chart units per degree of zenith distance; y towards north, x towards east.
  float rho = 180 * (90 - altitude) / 90;
  double y = cosine(truncatedPiRadians(azimuth)) * rho;
  double x = sine(truncatedPiRadians(azimuth)) * rho;
  return {x, y, altitude};
}

ChartPoint projectToChart(float localSiderealTime, float latitude, float rightAscension, float declination,
                          float year) {
  return toChartPoint(projectToChartWide(localSiderealTime, latitude, rightAscension, declination, year));
}

}  // namespace qv
