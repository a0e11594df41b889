// The night's twilights and the planets that can be seen in its dark sky.
#include <algorithm>

#include "almanac/almanac.h"
#include "almanac/rising_setting.h"
#include "clock/time_units.h"
#include "sky_search/crossings.h"
#include "sky_search/horizon_altitudes.h"
#include "sky_search/observer.h"

namespace qv {

namespace {

constexpr double NIGHT_STEP = 1.0 / HOURS_PER_DAY;  // days between the samples of the searches: an hour

// The first moment within [fromUt, toUt) at which the Sun's height above an altitude (degrees) changes sign,
// one way.
std::optional<double> sunPasses(const TimeFunction& above, bool upward, double fromUt, double toUt) {
  for (const Crossing& crossing : crossingsOf(above, fromUt, toUt, NIGHT_STEP))
    if (crossing.upward == upward) return crossing.moment;
  return std::nullopt;
}

}  // namespace

Twilight twilightOfNight(AlmanacObserver observer, double eveningUt) {
  const double morningUt = eveningUt + 1;
  if (!coversInterval(observer, eveningUt, morningUt)) return {};
  const BodyTrack sun(SolarBody::Sun, eveningUt, morningUt);
  const Station station = stationOf(observer.latitude, observer.longitude);
  const auto altitude = [&](double ut) { return observedPlace(sun, station, ut).altitude; };
  // The Sun's lowest moment of the night (its lower culmination) parts the evening from the morning: the
  // evening's events are the Sun setting before it, the morning's the Sun rising after it, so that a short
  // day just after the night's noon (at the edge of the polar night) is never taken for its morning.
  const SearchResult lowest = findMinimum(altitude, eveningUt, morningUt, SEARCH_TOLERANCE_DAYS);
  const double midnight = lowest.found() ? lowest.moment : eveningUt + 0.5;
  const auto evening = [&](const TimeFunction& above) { return sunPasses(above, false, eveningUt, midnight); };
  const auto morning = [&](const TimeFunction& above) { return sunPasses(above, true, midnight, morningUt); };
  const auto aboveHorizon = [&](double ut) {
    const ObservedPlace place = observedPlace(sun, station, ut);
    return place.altitude - risingAltitude(SolarBody::Sun, place.distance);
  };
  const auto above = [&](double twilight) {
    return TimeFunction([&, twilight](double ut) { return altitude(ut) - twilight; });
  };
  return {evening(aboveHorizon),
          evening(above(CIVIL_TWILIGHT_ALTITUDE)),
          evening(above(NAUTICAL_TWILIGHT_ALTITUDE)),
          evening(above(ASTRONOMICAL_TWILIGHT_ALTITUDE)),
          morning(above(ASTRONOMICAL_TWILIGHT_ALTITUDE)),
          morning(above(NAUTICAL_TWILIGHT_ALTITUDE)),
          morning(above(CIVIL_TWILIGHT_ALTITUDE)),
          morning(aboveHorizon)};
}

DarkSkyVisibility darkSkyVisibility(AlmanacBody planet, AlmanacObserver observer, double eveningUt) {
  const double morningUt = eveningUt + 1;
  if (!coversInterval(observer, eveningUt, morningUt)) return {};
  const BodyTrack sun(SolarBody::Sun, eveningUt, morningUt);
  const BodyTrack body(planet, eveningUt, morningUt);
  const Station station = stationOf(observer.latitude, observer.longitude);
  // Both conditions hold where this is positive: the planet high enough and the Sun low enough.
  const auto seen = [&](double ut) {
    return std::min(observedPlace(body, station, ut).altitude - DARK_SKY_MIN_ALTITUDE,
                    DARK_SKY_MAX_SUN_ALTITUDE - observedPlace(sun, station, ut).altitude);
  };
  return {spansAbove(seen, eveningUt, morningUt, NIGHT_STEP)};
}

}  // namespace qv
