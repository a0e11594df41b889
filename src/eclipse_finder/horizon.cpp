#include "eclipse_finder/horizon.h"

#include <erfa.h>

#include <cmath>

#include "precise_sky/moment_search.h"
#include "precise_sky/precise_constants.h"
#include "clock/time_units.h"

namespace qv {

namespace {

constexpr double HORIZON_REFRACTION = 34.0 / 60;  // degrees, the standard refraction at the horizon
constexpr double SAMPLE_STEP = 5.0 / MINUTES_PER_DAY;      // days: the body rises or sets at most once in five minutes
constexpr double EDGE_TOLERANCE = 1e-6;           // days

}  // namespace

HorizonPlace horizonPlace(const SpaceVector& geocentric, const TerrestrialPlace& place, double siderealTime) {
  const SpaceVector seen = difference(geocentric, observerAt(place, siderealTime));
  const double rightAscension = std::atan2(seen[1], seen[0]);
  const double declination = std::atan2(seen[2], std::hypot(seen[0], seen[1]));
  double azimuth = 0, altitude = 0;
  eraHd2ae(siderealTime + place.longitude - rightAscension, declination, place.latitude, &azimuth, &altitude);
  return {altitude * PRECISE_DEGREES_PER_RADIAN, azimuth * PRECISE_DEGREES_PER_RADIAN};
}

double risingAltitude(double semiDiameterDegrees) { return -(HORIZON_REFRACTION + semiDiameterDegrees); }

std::optional<VisiblePart> visiblePart(const std::function<double(double)>& heightAbove, double from, double to) {
  const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / SAMPLE_STEP)));
  const double step = (to - from) / steps;
  bool up = heightAbove(from) > 0, seen = up;
  double first = from, last = to;
  for (int i = 1; i <= steps; ++i) {
    const double a = from + (i - 1) * step, b = i == steps ? to : from + i * step;
    const bool upNow = heightAbove(b) > 0;
    if (upNow != up) {
      const double edge = findCrossing(heightAbove, a, b, EDGE_TOLERANCE).value_or(b);
      if (upNow && !seen) first = edge;
      last = upNow ? to : edge;  // the last setting, unless the body rises again
      seen = seen || upNow;
    }
    up = upNow;
  }
  if (!seen) return std::nullopt;
  return VisiblePart{first, last, first > from, last < to};
}

}  // namespace qv
