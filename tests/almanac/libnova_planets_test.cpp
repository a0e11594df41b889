// Rising, transit and setting of the planets against libnova (VSOP87 and Meeus' interpolation of three
// days' places), an ephemeris and a method written independently of ours, with the same conventions: a
// point on the horizon with 34' of refraction, the upper transit. Three places (one north of the polar
// circle) on ten dates 1990-2040, every planet: each of libnova's events has one of ours of the same kind
// within a minute, and where libnova finds the planet above or below the horizon all day, so do we.
// Prints the worst difference.
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "almanac/almanac.h"
#include "clock/calendar.h"
#include "almanac/rising_setting.h"
#include "sky_search/moment_search.h"

namespace qv {
namespace {

constexpr double MINUTE = 1.0 / 1440;  // days
constexpr double SEARCH = 2.0 / 24;    // our event is looked for within two hours of libnova's
constexpr double REFINE = 0.5 / 24;    // libnova's exact event within half an hour of its estimate

struct Place {
  const char* name;
  AlmanacObserver observer;
};

const Place PLACES[] = {{"Baden", {47.47, 8.31}}, {"Sydney", {-33.87, 151.21}}, {"Tromso", {69.65, 18.96}}};

const CivilDate DATES[] = {{1990, 1, 15}, {1995, 6, 21}, {2000, 3, 20}, {2004, 6, 8},
                            {2010, 9, 23}, {2015, 12, 21}, {2020, 7, 4}, {2026, 8, 12},
                            {2033, 2, 28}, {2040, 11, 5}};

// libnova's places of the planets are referred to the equator and equinox of J2000, its rising to the
// sidereal time of date: the places are precessed to the date first, as ours are (the nutation, left out,
// moves a rising by about a second).
template <void (*PLACE)(double, ln_equ_posn*)>
void placeOfDate(double jd, ln_equ_posn* ofDate) {
  ln_equ_posn j2000{};
  PLACE(jd, &j2000);
  ln_get_equ_prec2(&j2000, JD2000, jd, ofDate);
}

struct Planet {
  SolarBody body;
  void (*place)(double, ln_equ_posn*);  // libnova's place of date
};

const Planet PLANETS[] = {{SolarBody::Mercury, placeOfDate<ln_get_mercury_equ_coords>},
                          {SolarBody::Venus, placeOfDate<ln_get_venus_equ_coords>},
                          {SolarBody::Mars, placeOfDate<ln_get_mars_equ_coords>},
                          {SolarBody::Jupiter, placeOfDate<ln_get_jupiter_equ_coords>},
                          {SolarBody::Saturn, placeOfDate<ln_get_saturn_equ_coords>},
                          {SolarBody::Uranus, placeOfDate<ln_get_uranus_equ_coords>},
                          {SolarBody::Neptune, placeOfDate<ln_get_neptune_equ_coords>}};

// libnova's rising is Meeus' interpolation of three days' places, which misses by minutes where an event
// lies near the ends of its day: each of its events is made exact on its own sky, the moment near it at
// which libnova's altitude (or hour angle) of its place reaches the horizon (or the meridian).
struct LibnovaSky {
  void (*place)(double, ln_equ_posn*);
  ln_lnlat_posn observer;

  double aboveHorizon(double jd) const {
    ln_equ_posn equatorial{};
    place(jd, &equatorial);
    ln_hrz_posn horizontal{};
    ln_get_hrz_from_equ(&equatorial, const_cast<ln_lnlat_posn*>(&observer), jd, &horizontal);
    return horizontal.alt - LN_STAR_STANDART_HORIZON;
  }
  double sineOfHourAngle(double jd) const {
    ln_equ_posn equatorial{};
    place(jd, &equatorial);
    const double hourAngle = ln_get_apparent_sidereal_time(jd) * 15 + observer.lng - equatorial.ra;
    return std::sin(hourAngle * M_PI / 180);
  }
  // The crossing within two minutes of the estimate, or else the nearest of those a scan in steps of a
  // minute finds within REFINE (a planet that just grazes the horizon rises and sets again within minutes).
  double exact(double estimate, double (LibnovaSky::*f)(double) const) const {
    const auto value = [&](double jd) { return (this->*f)(jd); };
    if (const SearchResult close = findCrossing(value, estimate - 2 * MINUTE, estimate + 2 * MINUTE, 0.1 / 86400);
        close.found()) {
      return close.moment;
    }
    std::optional<double> nearest;
    for (double a = estimate - REFINE; a < estimate + REFINE; a += MINUTE) {
      const SearchResult crossing = findCrossing(value, a, a + MINUTE, 0.1 / 86400);
      if (crossing.found() && (!nearest || std::abs(crossing.moment - estimate) < std::abs(*nearest - estimate)))
        nearest = crossing.moment;
    }
    return nearest.value_or(estimate);
  }
};

class LibnovaPlanetsTest : public testing::TestWithParam<Place> {};

TEST_P(LibnovaPlanetsTest, RiseTransitAndSetAgreeWithinAMinute) {
  const AlmanacObserver observer = GetParam().observer;
  ln_lnlat_posn where{observer.longitude, observer.latitude};  // libnova: east positive
  double worst = 0;
  int events = 0;
  for (const CivilDate& date : DATES) {
    const double day = julianDateOf(date);
    for (const Planet& planet : PLANETS) {
      SCOPED_TRACE(testing::Message() << date.day << "." << date.month << "." << date.year << " planet "
                                      << static_cast<int>(planet.body));
      ln_rst_time theirs{};
      const int standing = ln_get_body_rst_horizon(day + 0.5, &where, planet.place, LN_STAR_STANDART_HORIZON, &theirs);
      if (standing != 0) {
        const BodyDay ours = bodyDay(planet.body, observer, day, day + 1);
        EXPECT_EQ(ours.state, standing > 0 ? HorizonState::AlwaysAbove : HorizonState::AlwaysBelow);
        continue;
      }
      const auto near = [&](double moment) { return bodyDay(planet.body, observer, moment - SEARCH, moment + SEARCH); };
      const std::optional<double> rise = near(theirs.rise).rise, set = near(theirs.set).set;
      const std::optional<Transit> transit = near(theirs.transit).transit;
      ASSERT_TRUE(rise && set && transit);
      const LibnovaSky sky{planet.place, where};
      for (const double difference : {*rise - sky.exact(theirs.rise, &LibnovaSky::aboveHorizon),
                                      *set - sky.exact(theirs.set, &LibnovaSky::aboveHorizon),
                                      transit->moment - sky.exact(theirs.transit, &LibnovaSky::sineOfHourAngle)}) {
        EXPECT_LE(std::abs(difference), MINUTE);
        worst = std::max(worst, std::abs(difference) / MINUTE);
        ++events;
      }
    }
  }
  std::printf("%s: %d events, worst difference %.2f min\n", GetParam().name, events, worst);
}

INSTANTIATE_TEST_SUITE_P(Places, LibnovaPlanetsTest, testing::ValuesIn(PLACES),
                         [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
