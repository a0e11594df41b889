#include "eclipse_finder/horizon.h"

#include "clock/time_units.h"
#include "precise_sky/precise_constants.h"
#include "sky_search/crossings.h"
#include "sky_search/horizon_altitudes.h"

namespace qv {

namespace {

// Days between the samples of the visible part's search: an altitude turns at most twice a day, and a turn
// between samples is searched for a graze.
constexpr double SAMPLE_STEP = 1.0 / HOURS_PER_DAY;

}  // namespace

HorizonPlace horizonPlace(const SpaceVector& geocentricKm, const Station& station, double ut) {
  const ObservedPlace place = observedPlace(station, scaled(geocentricKm, 1 / AU_KM), ut);
  return {place.altitude, place.azimuth()};
}

double heightAboveRising(SolarBody body, const SpaceVector& geocentricKm, const Station& station, double ut) {
  const ObservedPlace place = observedPlace(station, scaled(geocentricKm, 1 / AU_KM), ut);
  return place.altitude - risingAltitude(body, place.distance);
}

std::optional<VisiblePart> visiblePart(const std::function<double(double)>& heightAbove, double from, double to) {
  const std::vector<TimeSpan> spans = spansAbove(heightAbove, from, to, SAMPLE_STEP);
  if (spans.empty()) return std::nullopt;
  const double first = spans.front().from, last = spans.back().to;
  return VisiblePart{first, last, first > from, last < to};
}

}  // namespace qv
