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

// The position x in [-1, 1] of node k of N: the zeros of T_N.
double nodeAt(int k, int count) { return std::cos(ERFA_DPI * (k + 0.5) / count); }

// The series of the samples f(x_k): c_j = 2/N sum_k f(x_k) T_j(x_k), with T_j(x_k) = cos(pi j (k + 1/2) / N).
template <int N>
ChebyshevSeries<N> seriesOf(const std::array<SpaceVector, N>& samples) {
  ChebyshevSeries<N> series{};
  for (int axis = 0; axis < 3; ++axis)
    for (int j = 0; j < N; ++j) {
      double sum = 0;
      for (int k = 0; k < N; ++k) sum += samples[k][axis] * std::cos(ERFA_DPI * j * (k + 0.5) / N);
      series[axis][j] = 2.0 * sum / N;
    }
  return series;
}

// Clenshaw's recurrence for sum c_j T_j(x) - c_0 / 2 on each axis.
template <int N>
SpaceVector valueOf(const ChebyshevSeries<N>& series, double x) {
  SpaceVector value{};
  for (int axis = 0; axis < 3; ++axis) {
    const auto& c = series[axis];
    double b1 = 0, b2 = 0;
    for (int j = N - 1; j >= 1; --j) {
      const double b0 = 2 * x * b1 - b2 + c[j];
      b2 = b1, b1 = b0;
    }
    value[axis] = x * b1 - b2 + c[0] / 2;
  }
  return value;
}

SpaceVector kilometres(const Rotation& r, const SpaceVector& au) {
  const SpaceVector v = scaled(au, AU_KM);
  return {r.matrix[0][0] * v[0] + r.matrix[0][1] * v[1] + r.matrix[0][2] * v[2],
          r.matrix[1][0] * v[0] + r.matrix[1][1] * v[1] + r.matrix[1][2] * v[2],
          r.matrix[2][0] * v[0] + r.matrix[2][1] * v[1] + r.matrix[2][2] * v[2]};
}

}  // namespace

SunMoonTrack sunMoonTrack(double centreUt, double halfWidth) {
  SunMoonTrack track;
  track.centre = centreUt;
  track.halfWidth = halfWidth;
  const PreciseMoment centre = preciseMomentOfJulianDate(centreUt);
  const Rotation toDate = preciseGcrsToDate(centre.terrestrial);
  track.centreSiderealTime = preciseSiderealTime(centre, toDate);
  const SunNear near = preciseSunNear(centre);
  std::array<SpaceVector, SUN_NODES> sun{};
  for (int k = 0; k < SUN_NODES; ++k)
    sun[k] = kilometres(
        toDate, preciseApparentSunNear(near, preciseMomentOfJulianDate(centreUt + halfWidth * nodeAt(k, SUN_NODES))));
  std::array<SpaceVector, MOON_NODES> moon{};
  for (int k = 0; k < MOON_NODES; ++k)
    moon[k] = kilometres(
        toDate, preciseGeocentricMoon(preciseMomentOfJulianDate(centreUt + halfWidth * nodeAt(k, MOON_NODES)).terrestrial));
  track.sun = seriesOf<SUN_NODES>(sun);
  track.moon = seriesOf<MOON_NODES>(moon);
  return track;
}

SunMoonAt sunMoonAt(const SunMoonTrack& track, double ut) {
  const double x = (ut - track.centre) / track.halfWidth;
  return {valueOf<SUN_NODES>(track.sun, x), valueOf<MOON_NODES>(track.moon, x),
          track.centreSiderealTime + SIDEREAL_RADIANS_PER_DAY * (ut - track.centre)};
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
