// The night: the twilights against the Naval Observatory's twilight table and against the geometry of
// the solstice, the Moon's phase by name, lit fraction and age around the Observatory's listed phases, and
// the planets that can be seen in the dark sky.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "almanac/almanac.h"
#include "clock/calendar.h"
#include "sky_search/body_track.h"
#include "sky_search/observer.h"
#include "usno_tables.h"

namespace qv {
namespace {

constexpr double MINUTE = 1.0 / 1440;  // days

// Local mean noon of a day at a longitude: the noon before that day's night.
double noonBefore(CivilDate day, double longitude) { return meanNoonOf(day.year, day.month, day.day, longitude); }

// "2021-11-07T10:21Z"
double isoMoment(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  std::sscanf(text.c_str(), "%d-%d-%dT%d:%d", &year, &month, &day, &hour, &minute);
  return julianDateOf({year, month, day}, hour + minute / 60.0);
}

TEST(Twilight, AgreesWithTheNavalObservatoryWithinAMinute) {
  std::ifstream in(almanacDataPath("twilight.txt"));
  double worst = 0;
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    AlmanacObserver observer{};
    std::string start, times[6];
    fields >> observer.latitude >> observer.longitude >> start;
    for (std::string& time : times) fields >> time;
    SCOPED_TRACE(start);
    const CivilDate day = dayOfJulianDate(isoMoment(start)).day;
    // The morning's beginnings close the night before the day, the evening's ends open the night after.
    const Twilight before = twilightOfNight(observer, noonBefore(day, observer.longitude) - 1);
    const Twilight after = twilightOfNight(observer, noonBefore(day, observer.longitude));
    const std::optional<double> ours[6] = {before.astronomicalBegin, before.nauticalBegin, before.civilBegin,
                                           after.civilEnd,           after.nauticalEnd,    after.astronomicalEnd};
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(ours[i].has_value()) << i;
      const double minutes = std::abs(*ours[i] - isoMoment(times[i])) / MINUTE;
      EXPECT_LE(minutes, 1.0) << times[i];
      worst = std::max(worst, minutes);
    }
    ++lines;
  }
  EXPECT_EQ(lines, 6);
  std::printf("twilight.txt: %d times, worst difference %.2f min\n", lines * 6, worst);
}

// At the June solstice the Sun's centre stands lowest at latitude + 23.44 - 90 degrees; a twilight ends
// only where that is below its altitude, the Sun sets only where its upper limb goes below -50'. Latitudes
// chosen well away from each limit.
struct SolsticeCase {
  double latitude;
  bool sets, civil, nautical, astronomical;
};

TEST(Twilight, AtTheSolsticeEachEndsWhereTheSunSinksFarEnough) {
  const SolsticeCase cases[] = {
      {45, true, true, true, true},       // lowest -21.6
      {52, true, true, true, false},      // lowest -14.6: the white nights of Berlin
      {60, true, true, false, false},     // lowest -6.6
      {63, true, false, false, false},    // lowest -3.6
      {70, false, false, false, false},   // lowest +3.4: the midnight Sun
      {-70, true, true, true, true},      // the polar night of the south: the Sun never rises
  };
  for (const SolsticeCase& c : cases) {
    SCOPED_TRACE(c.latitude);
    const AlmanacObserver observer{c.latitude, 10};
    const Twilight night = twilightOfNight(observer, noonBefore({2024, 6, 20}, observer.longitude));
    if (c.latitude < 0) {
      // No sunset and no sunrise; the dark night between the twilights of the noon hours.
      EXPECT_FALSE(night.sunset || night.sunrise);
      EXPECT_EQ(bodyDay(SolarBody::Sun, observer, julianDateOf({2024, 6, 21}), julianDateOf({2024, 6, 22})).state,
                HorizonState::AlwaysBelow);
      continue;
    }
    EXPECT_EQ(night.sunset.has_value(), c.sets);
    EXPECT_EQ(night.sunrise.has_value(), c.sets);
    EXPECT_EQ(night.civilEnd.has_value(), c.civil);
    EXPECT_EQ(night.civilBegin.has_value(), c.civil);
    EXPECT_EQ(night.nauticalEnd.has_value(), c.nautical);
    EXPECT_EQ(night.nauticalBegin.has_value(), c.nautical);
    EXPECT_EQ(night.astronomicalEnd.has_value(), c.astronomical);
    EXPECT_EQ(night.astronomicalBegin.has_value(), c.astronomical);
    if (c.astronomical) {
      const double order[8] = {*night.sunset,           *night.civilEnd,      *night.nauticalEnd,
                               *night.astronomicalEnd,  *night.astronomicalBegin, *night.nauticalBegin,
                               *night.civilBegin,       *night.sunrise};
      EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    }
  }
}

// The Moon's state a day and a half after each of the Observatory's listed phases of 2020: its age counted
// from the listed new Moon, the phase between the principal ones by name, and at the listed moments
// themselves the principal phase by name with its lit fraction.
// At the edge of the polar night the Sun may rise for a few minutes just after the night's noon, or climb
// above -6 degrees then: that short day belongs to the evening, and the morning's events all follow the
// night's lowest Sun, in their order.
TEST(Twilight, AShortDayJustAfterTheNightsNoonIsNoMorning) {
  const struct {
    double latitude, longitude;
    CivilDate day;
  } cases[] = {{68, 100, {1000, 1, 4}}, {81, 9, {1000, 2, 8}}};
  for (const auto& c : cases) {
    const double evening = meanNoonOf(c.day.year, c.day.month, c.day.day, c.longitude);
    const Twilight night = twilightOfNight({c.latitude, c.longitude}, evening);
    double last = evening;
    for (const std::optional<double>& moment :
         {night.sunset, night.civilEnd, night.nauticalEnd, night.astronomicalEnd, night.astronomicalBegin,
          night.nauticalBegin, night.civilBegin, night.sunrise}) {
      if (!moment) continue;
      EXPECT_GE(*moment, last) << c.latitude;
      last = *moment;
    }
    EXPECT_LE(last, evening + 1) << c.latitude;
  }
}

TEST(MoonState, AroundTheListedPhasesOf2020) {
  std::ifstream in(almanacDataPath("moon_phases.txt"));
  const MoonPhaseName principal[4] = {MoonPhaseName::NewMoon, MoonPhaseName::FirstQuarter, MoonPhaseName::FullMoon,
                                      MoonPhaseName::LastQuarter};
  const MoonPhaseName after[4] = {MoonPhaseName::WaxingCrescent, MoonPhaseName::WaxingGibbous,
                                  MoonPhaseName::WaningGibbous, MoonPhaseName::WaningCrescent};
  const double litAtPhase[4] = {0, 0.5, 1, 0.5};
  int checked = 0;
  for (std::string kind, moment; in >> kind >> moment;) {
    if (moment.rfind("2020-", 0) != 0) continue;
    const int k = std::stoi(kind);
    const double listed = isoMoment(moment);
    SCOPED_TRACE(moment);
    const MoonState at = moonStateAt(listed).value();
    EXPECT_EQ(at.name, principal[k]);
    EXPECT_NEAR(at.illuminatedFraction, litAtPhase[k], 0.01);  // the Moon's latitude keeps it off 0 and 1
    EXPECT_NEAR(std::fmod(at.elongation - 90.0 * k + 540, 360) - 180, 0, 0.02);  // the minute of the list
    const MoonState later = moonStateAt(listed + 1.5).value();
    EXPECT_EQ(later.name, after[k]);
    if (k == 0) {
      EXPECT_NEAR(later.ageDays, 1.5, MINUTE);
    }
    ++checked;
  }
  EXPECT_EQ(checked, 50);
}

// The dark sky: none where the Sun never sinks below -6 degrees (Tromsø's midnight Sun); where a span is
// found, both conditions hold just inside its ends, and one fails just outside an end that is not the
// night's own.
TEST(DarkSky, SpansHoldThePlanetHighAndTheSunLow) {
  const AlmanacObserver tromso{69.65, 18.96}, baden{47.47, 8.31};
  for (SolarBody planet : {SolarBody::Mercury, SolarBody::Venus, SolarBody::Mars, SolarBody::Jupiter,
                           SolarBody::Saturn, SolarBody::Uranus, SolarBody::Neptune}) {
    EXPECT_FALSE(darkSkyVisibility(planet, tromso, noonBefore({2024, 6, 21}, tromso.longitude)).visible());
  }
  int spans = 0;
  for (const CivilDate& day : {CivilDate{2023, 11, 3}, CivilDate{2024, 2, 10}, CivilDate{2025, 9, 21}}) {
    const double evening = noonBefore(day, baden.longitude);
    const BodyTrack sun(SolarBody::Sun, evening, evening + 1);
    const Station station = stationOf(baden.latitude, baden.longitude);
    for (SolarBody planet : {SolarBody::Venus, SolarBody::Mars, SolarBody::Jupiter, SolarBody::Saturn}) {
      const BodyTrack body(planet, evening, evening + 1);
      const auto seen = [&](double ut) {
        return observedPlace(body, station, ut).altitude >= DARK_SKY_MIN_ALTITUDE &&
               observedPlace(sun, station, ut).altitude <= DARK_SKY_MAX_SUN_ALTITUDE;
      };
      for (const TimeSpan& span : darkSkyVisibility(planet, baden, evening).spans) {
        EXPECT_LT(span.from, span.to);
        EXPECT_TRUE(seen(span.from + MINUTE) && seen(span.to - MINUTE));
        if (span.from > evening) {
          EXPECT_FALSE(seen(span.from - MINUTE));
        }
        if (span.to < evening + 1) {
          EXPECT_FALSE(seen(span.to + MINUTE));
        }
        ++spans;
      }
    }
  }
  EXPECT_GT(spans, 0);
}

}  // namespace
}  // namespace qv
