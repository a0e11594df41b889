#include "almanac/observed_place.h"

#include <cmath>

#include "precise_sky/precise_constants.h"
#include "precise_sky/turning_earth.h"

namespace qv {

namespace {

constexpr double STANDARD_REFRACTION = 34.0 / 60;  // degrees: the horizon's refraction of the tables

}  // namespace

Station stationOf(AlmanacObserver observer) {
  const double latitude = observer.latitude / PRECISE_DEGREES_PER_RADIAN;
  const double longitude = observer.longitude / PRECISE_DEGREES_PER_RADIAN;
  return {terrestrialPosition(observer.latitude, observer.longitude), std::sin(longitude), std::cos(longitude),
          std::sin(latitude), std::cos(latitude)};
}

ObservedPlace observedPlace(const BodyTrack& track, const Station& station, double ut) {
  const double turned = earthRotationAngle(ut);
  const double c = std::cos(turned), s = std::sin(turned);
  const SpaceVector& r = station.terrestrial;
  const SpaceVector p = track.positionAt(ut);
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
          std::atan2(-east, meridian) * PRECISE_DEGREES_PER_RADIAN, equatorial > 0 ? -east / equatorial : 0,
          std::sqrt(equatorial * equatorial + v[2] * v[2])};
}

double risingAltitude(SolarBody body, double distance) {
  double semidiameter = 0;
  if (body == SolarBody::Sun) semidiameter = SUN_RADIUS_AT_1_AU / distance;
  if (body == SolarBody::Moon) {
    semidiameter = std::asin(MOON_RADIUS_KM / (distance * AU_KM)) * PRECISE_DEGREES_PER_RADIAN;
  }
  return -STANDARD_REFRACTION - semidiameter;
}

}  // namespace qv
