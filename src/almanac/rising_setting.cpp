#include "almanac/rising_setting.h"

#include <cmath>

#include "clock/time_units.h"
#include "precise_sky/precise_years.h"
#include "sky_search/crossings.h"
#include "sky_search/horizon_altitudes.h"
#include "sky_search/observer.h"

namespace qv {

namespace {

// The searches' steps, days: the hour angle's sine turns from -1 to 1 in half a day, so a quarter of that
// finds every transit; an altitude turns at most twice a day, and a turn between samples is searched.
constexpr double MERIDIAN_STEP = 3.0 / HOURS_PER_DAY;
constexpr double HORIZON_STEP = 2.0 / HOURS_PER_DAY;

// The first crossing of the direction asked.
std::optional<double> first(const std::vector<Crossing>& crossings, bool upward) {
  for (const Crossing& crossing : crossings)
    if (crossing.upward == upward) return crossing.moment;
  return std::nullopt;
}

// The first upper transit: the hour angle passes 0 from east to west, where its sine turns from negative
// to positive (at the lower transit, 180 degrees, it turns the other way).
std::optional<Transit> firstTransit(const BodyTrack& track, const Station& station, double fromUt, double toUt) {
  const auto sineOfHourAngle = [&](double ut) { return observedPlace(track, station, ut).sineHourAngle; };
  for (const Crossing& crossing : crossingsOf(sineOfHourAngle, fromUt, toUt, MERIDIAN_STEP)) {
    const ObservedPlace place = observedPlace(track, station, crossing.moment);
    if (crossing.upward && std::abs(place.hourAngle) < 90) return Transit{crossing.moment, place.altitude};
  }
  return std::nullopt;
}

}  // namespace

bool coversInterval(AlmanacObserver observer, double fromUt, double toUt) {
  return almanacCovers(observer) && preciseSkyCoversMoment(fromUt) && preciseSkyCoversMoment(toUt) && fromUt <= toUt &&
         toUt - fromUt <= MAXIMUM_INTERVAL_DAYS;
}

BodyDay bodyDayOnTrack(const BodyTrack& track, AlmanacObserver observer, double fromUt, double toUt) {
  const Station station = stationOf(observer.latitude, observer.longitude);
  const SolarBody body = track.body();
  const auto aboveRising = [&](double ut) {
    const ObservedPlace place = observedPlace(track, station, ut);
    return place.altitude - risingAltitude(body, place.distance);
  };
  const std::vector<Crossing> crossings = crossingsOf(aboveRising, fromUt, toUt, HORIZON_STEP);
  HorizonState state = HorizonState::Crosses;
  if (crossings.empty()) state = aboveRising(fromUt) >= 0 ? HorizonState::AlwaysAbove : HorizonState::AlwaysBelow;
  return {state, first(crossings, true), firstTransit(track, station, fromUt, toUt), first(crossings, false)};
}

BodyDay bodyDay(AlmanacBody body, AlmanacObserver observer, double fromUt, double toUt) {
  if (!coversInterval(observer, fromUt, toUt)) return {HorizonState::OutsideYears, {}, {}, {}};
  return bodyDayOnTrack(BodyTrack(body, fromUt, toUt), observer, fromUt, toUt);
}

}  // namespace qv
