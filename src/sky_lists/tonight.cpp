#include "sky_lists/tonight.h"

#include <array>

#include "precise_sky/precise_years.h"

namespace qv {

namespace {

constexpr std::array<AlmanacBody, 7> PLANETS = {AlmanacBody::Mercury, AlmanacBody::Venus,  AlmanacBody::Mars,
                                                AlmanacBody::Jupiter, AlmanacBody::Saturn, AlmanacBody::Uranus,
                                                AlmanacBody::Neptune};

NightRow bodyRow(AlmanacBody body, AlmanacObserver observer, double fromUt, double toUt) {
  const BodyDay day = bodyDay(body, observer, fromUt, toUt);
  return {NightRowKind::Body, body, day.state, day.rise, day.transit, day.set, {}};
}

// A twilight's row: without its evening end and morning beginning, the Sun stays above the altitude all
// night where its highest point (the transit) is above it, otherwise below it all day.
NightRow twilightRow(NightRowKind kind, double altitude, std::optional<double> evening, std::optional<double> morning,
                     const NightRow& sun) {
  HorizonState state = HorizonState::Crosses;
  if (sun.state == HorizonState::OutsideYears) {
    state = HorizonState::OutsideYears;
  } else if (!evening && !morning) {
    const bool sunHigher = sun.transit ? sun.transit->altitude > altitude : sun.state == HorizonState::AlwaysAbove;
    state = sunHigher ? HorizonState::AlwaysAbove : HorizonState::AlwaysBelow;
  }
  return {kind, AlmanacBody::Sun, state, morning, std::nullopt, evening, {}};
}

// The hour of the clock at which a night begins and ends.
constexpr double NOON = 12;

}  // namespace

NightSpan nightOf(CivilDate date, const ZoneClock& clock) {
  // The next day's date from the calendar, so that month and year ends count as they should.
  const CivilDate next = dateOfDayNumber(dayNumberOf(date) + 1);
  return {utOfClock(date, NOON, clock), utOfClock(next, NOON, clock)};
}

Tonight computeTonight(AlmanacObserver observer, NightSpan span) {
  const double fromUt = span.fromUt;
  const double toUt = span.toUt;
  Tonight night{observer, fromUt, toUt, {}, moonStateAt((fromUt + toUt) / 2)};
  const NightRow sun = bodyRow(AlmanacBody::Sun, observer, fromUt, toUt);
  const Twilight twilight = twilightOfNight(observer, fromUt);
  night.rows.push_back(sun);
  night.rows.push_back(twilightRow(NightRowKind::CivilTwilight, CIVIL_TWILIGHT_ALTITUDE, twilight.civilEnd, twilight.civilBegin, sun));
  night.rows.push_back(
      twilightRow(NightRowKind::NauticalTwilight, NAUTICAL_TWILIGHT_ALTITUDE, twilight.nauticalEnd, twilight.nauticalBegin, sun));
  night.rows.push_back(twilightRow(NightRowKind::AstronomicalTwilight, ASTRONOMICAL_TWILIGHT_ALTITUDE, twilight.astronomicalEnd,
                                   twilight.astronomicalBegin, sun));
  night.rows.push_back(bodyRow(AlmanacBody::Moon, observer, fromUt, toUt));
  for (AlmanacBody planet : PLANETS) {
    NightRow row = bodyRow(planet, observer, fromUt, toUt);
    row.darkSky = darkSkyVisibility(planet, observer, fromUt).spans;
    night.rows.push_back(row);
  }
  return night;
}

NightAnswer nightAt(const ListPlace& place, CivilDate date) {
  if (!clockShows(date, NOON, place.clock)) return {ListReach::DaySkipped, {}};
  const NightSpan span = nightOf(date, place.clock);
  if (!preciseSkyCoversMoment(span.fromUt) || !preciseSkyCoversMoment(span.toUt)) return {ListReach::OutsideYears, {}};
  return {ListReach::Within, computeTonight({place.latitude, place.longitude}, span)};
}

bool isPlanetRow(const NightRow& row) {
  return row.kind == NightRowKind::Body && row.body != AlmanacBody::Sun && row.body != AlmanacBody::Moon;
}

}  // namespace qv
