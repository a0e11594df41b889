#include "sky_search/observer.h"

#include <cmath>

#include "precise_sky/precise_constants.h"
#include "precise_sky/turning_earth.h"

namespace qv {

Station stationOf(double latitude, double longitude) {
  const double phi = latitude / PRECISE_DEGREES_PER_RADIAN;
  const double lambda = longitude / PRECISE_DEGREES_PER_RADIAN;
  return {terrestrialPosition(latitude, longitude), std::sin(lambda), std::cos(lambda), std::sin(phi), std::cos(phi)};
}

SpaceVector stationAt(const Station& station, double ut) {
  const double turned = earthRotationAngle(ut);
  const double c = std::cos(turned), s = std::sin(turned);
  const SpaceVector& r = station.terrestrial;
  return {c * r[0] - s * r[1], s * r[0] + c * r[1], r[2]};
}

double ObservedPlace::azimuth() const {
  const double degrees = std::atan2(east, north) * PRECISE_DEGREES_PER_RADIAN;
  return degrees < 0 ? degrees + 360 : degrees;
}

ObservedPlace observedPlace(const Station& station, const SpaceVector& p, double ut) {
  const double turned = earthRotationAngle(ut);
  const double c = std::cos(turned), s = std::sin(turned);
  const SpaceVector& r = station.terrestrial;
  // The body from the observer, on the intermediate axes.
  const SpaceVector v{p[0] - (c * r[0] - s * r[1]), p[1] - (s * r[0] + c * r[1]), p[2] - r[2]};
  // Its parts towards the local meridian on the equator, the east point and the pole; the local meridian
  // stands at the rotation angle plus the longitude.
  const double cosLocal = c * station.cosLongitude - s * station.sinLongitude;
  const double sinLocal = s * station.cosLongitude + c * station.sinLongitude;
  const double meridian = v[0] * cosLocal + v[1] * sinLocal;
  const double east = -v[0] * sinLocal + v[1] * cosLocal;
  const double up = station.cosLatitude * meridian + station.sinLatitude * v[2];
  const double north = -station.sinLatitude * meridian + station.cosLatitude * v[2];
  const double equatorial = std::hypot(meridian, east);
  return {std::atan2(up, std::hypot(east, north)) * PRECISE_DEGREES_PER_RADIAN,
          std::atan2(-east, meridian) * PRECISE_DEGREES_PER_RADIAN,
          equatorial > 0 ? -east / equatorial : 0,
          std::sqrt(equatorial * equatorial + v[2] * v[2]),
          north,
          east};
}

}  // namespace qv
