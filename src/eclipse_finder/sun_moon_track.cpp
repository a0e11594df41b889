#include "eclipse_finder/sun_moon_track.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise_sky/precise_constants.h"
#include "precise_sky/precise_time.h"

namespace qv {

namespace {

constexpr int WGS84 = 1;  // eraGd2gc's ellipsoid
// The Earth turns once against the equinox in 1/1.00273781191135448 days of UT (IAU 2000 rotation angle).
constexpr double SIDEREAL_RADIANS_PER_DAY = ERFA_D2PI * 1.00273781191135448;

// The position x in [-1, 1] of a node k of the Chebyshev interpolation: the zeros of T_N.
double nodeAt(int k) { return std::cos(ERFA_DPI * (k + 0.5) / TRACK_NODES); }

}  // namespace

SunMoonTrack sunMoonTrack(double centreUt, double halfWidth) {
  SunMoonTrack track;
  track.centre = centreUt;
  track.halfWidth = halfWidth;
  std::array<std::array<double, TRACK_NODES>, 6> samples{};
  for (int k = 0; k < TRACK_NODES; ++k) {
    const GeocentricSunMoon at = preciseGeocentricSunMoon(preciseMomentOfJulianDate(centreUt + halfWidth * nodeAt(k)));
    for (int axis = 0; axis < 3; ++axis) {
      samples[axis][k] = at.sun[axis] * AU_KM;
      samples[3 + axis][k] = at.moon[axis] * AU_KM;
    }
    // The middle node (an odd count) lies at the centre.
    if (2 * k + 1 == TRACK_NODES) track.centreSiderealTime = at.greenwichSiderealTime;
  }
  // c_j = 2/N sum_k f(x_k) T_j(x_k), with T_j(x_k) = cos(pi j (k + 1/2) / N).
  for (int series = 0; series < 6; ++series)
    for (int j = 0; j < TRACK_NODES; ++j) {
      double sum = 0;
      for (int k = 0; k < TRACK_NODES; ++k) sum += samples[series][k] * std::cos(ERFA_DPI * j * (k + 0.5) / TRACK_NODES);
      track.coefficients[series][j] = 2.0 * sum / TRACK_NODES;
    }
  return track;
}

SunMoonAt sunMoonAt(const SunMoonTrack& track, double ut) {
  const double x = (ut - track.centre) / track.halfWidth;
  SunMoonAt at{};
  for (int series = 0; series < 6; ++series) {
    // Clenshaw's recurrence for sum c_j T_j(x) - c_0 / 2.
    const auto& c = track.coefficients[series];
    double b1 = 0, b2 = 0;
    for (int j = TRACK_NODES - 1; j >= 1; --j) {
      const double b0 = 2 * x * b1 - b2 + c[j];
      b2 = b1, b1 = b0;
    }
    const double value = x * b1 - b2 + c[0] / 2;
    (series < 3 ? at.sun[series] : at.moon[series - 3]) = value;
  }
  at.siderealTime = track.centreSiderealTime + SIDEREAL_RADIANS_PER_DAY * (ut - track.centre);
  return at;
}

TerrestrialPlace terrestrialPlace(double latitudeDegrees, double longitudeDegrees) {
  TerrestrialPlace place{};
  place.latitude = latitudeDegrees / PRECISE_DEGREES_PER_RADIAN;
  place.longitude = longitudeDegrees / PRECISE_DEGREES_PER_RADIAN;
  eraGd2gc(WGS84, place.longitude, place.latitude, 0, place.fixed.data());
  for (double& metres : place.fixed) metres /= 1000;
  return place;
}

SpaceVector observerAt(const TerrestrialPlace& place, double siderealTime) {
  const double c = std::cos(siderealTime), s = std::sin(siderealTime);
  const SpaceVector& p = place.fixed;
  return {c * p[0] - s * p[1], s * p[0] + c * p[1], p[2]};
}

}  // namespace qv
