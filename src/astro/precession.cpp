#include "astro/precession.h"

#include "astro/numeric.h"

namespace qv {

namespace {

// Which way the map is turned: forwards carries the catalogue to the year, backwards the year to the
// catalogue.
enum class Turn { FORWARDS, BACKWARDS };

// The planar model, both ways.
SkyPosition precess(float rightAscension, float declination, float year, Turn turn) {
  const float pi = PI_SINGLE;
  bool northern = declination >= 0;
  // The point on the flat map around the north pole (southern points half a turn round).
  float theta = northern ? 360 - rightAscension : rightAscension + 180;
  float x = sine(singleRadians(theta)) * (90 - declination);
  float y = cosine(singleRadians(theta)) * (90 - declination);
  // Precession angle since the catalogue epoch, one turn in 25700 years.
  float p = 360 * (year - CATALOGUE_EPOCH) / 25700;
  // Relative to the turning point 23.82 degrees from the pole.
  float x1 = x - 23.82;
  float y1 = y;
  // Northern points turn one way and southern points the other; backwards exchanges the two.
  const double sinP = sine(singleRadians(p));
  float x2, y2;
  if (northern == (turn == Turn::FORWARDS)) {
    const double cosMinusP = cosine(singleRadians(-p));
    x2 = sinP * x1 + y1 * cosMinusP;
    y2 = cosMinusP * x1 + y1 * sine(singleRadians(-p));
  } else {
    const double cosP = cosine(singleRadians(p));
    x2 = y1 * cosP - sinP * x1;
    y2 = cosP * x1 + y1 * sinP;
  }
  float x3 = x2;
  float y3 = 23.82 + y2;
  // Back from the map: distance from the pole and direction.
  float rho = squareRoot(static_cast<double>(static_cast<long double>(x3) * x3 + static_cast<long double>(y3) * y3));
  float newDeclination = 90 - rho;
  float c = x3 / rho;
  float a = arcCos(c) * 180 / pi;
  if (y3 < 0) a = 360 - a;
  if (northern) return {360 - a, newDeclination};
  float newRightAscension = a - 180;
  if (newRightAscension < 0) newRightAscension = newRightAscension + 360;
  return {newRightAscension, newDeclination};
}

}  // namespace

SkyPosition precessToYear(float rightAscension, float declination, float year) {
  return precess(rightAscension, declination, year, Turn::FORWARDS);
}

SkyPosition precessToCatalogue(float rightAscension, float declination, float year) {
  return precess(rightAscension, declination, year, Turn::BACKWARDS);
}

ChartPoint projectStarToChart(float localSiderealTime, float latitude, float rightAscension, float declination,
                              float year) {
  SkyPosition position = precessToYear(rightAscension, declination, year);
  return projectToChart(localSiderealTime, latitude, position.rightAscension, position.declination, year);
}

SkyOfDate horizonToSkyOfDate(float altitude, float azimuth, float latitude, float localSiderealTime) {
  const float pi = PI_SINGLE;
  float declination;
  float hourAngle;  // degrees
  if (latitude == 90) {
    declination = altitude;
    hourAngle = azimuth - 180;
  } else if (latitude == -90) {
    declination = -altitude;
    hourAngle = 360 - azimuth;
  } else {
    // sin(delta) = cos(A) cos(a) cos(phi) + sin(a) sin(phi)
    float s = cosine(singleRadians(azimuth)) * (cosine(singleRadians(altitude)) * cosine(singleRadians(latitude))) +
              sine(singleRadians(altitude)) * sine(singleRadians(latitude));
    if (s == 1) {
      declination = 90;
    } else if (s == -1) {
      declination = -90;
    } else {
      declination = arcSinFormWide(s) * 180 / pi;
    }
    // cos(H) = (sin(a) - sin(phi) sin(delta)) / (cos(delta) cos(phi))
    float numerator = sine(singleRadians(altitude)) - sine(singleRadians(latitude)) * s;
    float denominator = squareRoot(1 - s * s) * cosine(singleRadians(latitude));
    float c = numerator / denominator;
    if (s == 1 || s == -1) {
      hourAngle = 15;  // at a pole the hour angle does not matter
    } else {
      if (c < -1) c = -1;  // on the meridian rounding gives values such as 1.0000001
      if (c > 1) c = 1;
      hourAngle = arcCos(c) * 180 / pi;
      if (sine(singleRadians(azimuth)) >= 0) hourAngle = 360 - hourAngle;  // east of the meridian
    }
  }

  float hours = hourAngle / 15;
  if (hours < 0) hours = hours + 24;
  float rightAscension = 15 * (localSiderealTime - hours);
  if (rightAscension < 0) rightAscension = rightAscension + 360;
  return {altitude, azimuth, declination, hourAngle, rightAscension};
}

}  // namespace qv
