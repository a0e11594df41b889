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

// The first moment of the night the Sun's centre passes an altitude, one way.
std::optional<double> sunPasses(const BodyTrack& sun, const Station& station, double altitude, bool upward,
                                double fromUt, double toUt) {
  const auto above = [&](double ut) { return observedPlace(sun, station, ut).altitude - altitude; };
  for (const Crossing& crossing : crossingsOf(above, fromUt, toUt, NIGHT_STEP))
    if (crossing.upward == upward) return crossing.moment;
  return std::nullopt;
}

}  // namespace

Twilight twilightOfNight(AlmanacObserver observer, double eveningUt) {
  const double morningUt = eveningUt + 1;
  if (!coversInterval(observer, eveningUt, morningUt)) return {};
  const BodyTrack sun(SolarBody::Sun, eveningUt, morningUt);
  const BodyDay day = bodyDayOnTrack(sun, observer, eveningUt, morningUt);
  const Station station = stationOf(observer.latitude, observer.longitude);
  const auto passes = [&](double altitude, bool upward) {
    return sunPasses(sun, station, altitude, upward, eveningUt, morningUt);
  };
  return {day.set,
          passes(CIVIL_TWILIGHT_ALTITUDE, false),
          passes(NAUTICAL_TWILIGHT_ALTITUDE, false),
          passes(ASTRONOMICAL_TWILIGHT_ALTITUDE, false),
          passes(ASTRONOMICAL_TWILIGHT_ALTITUDE, true),
          passes(NAUTICAL_TWILIGHT_ALTITUDE, true),
          passes(CIVIL_TWILIGHT_ALTITUDE, true),
          day.rise};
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
