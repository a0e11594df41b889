// A zone's clock: Julian dates of UT read on the clock of a zone (rounded once, to the second or to the
// minute as the Naval Observatory's tables round), clock readings turned back into UT, and the forms the
// lists write a reading in.
#include "clock/zone_clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>


namespace qv {
namespace {

const ZoneClock GMT{};
const ZoneClock ZURICH{"Europe/Zurich"};
const ZoneClock KIRITIMATI{"Pacific/Kiritimati"};

double ut(int year, int month, int day, int hour, int minute, int second) {
  return julianDateOf({year, month, day}, hour + minute / 60.0 + second / 3600.0);
}

struct ReadingCase {
  const char* name;
  double moment;
  ZoneClock clock;
  ClockRounding rounding;
  std::string iso;  // the reading as ISO 8601
};

class ClockReadings : public testing::TestWithParam<ReadingCase> {};

TEST_P(ClockReadings, ReadTheMomentOnTheClock) {
  EXPECT_EQ(isoText(clockReading(GetParam().moment, GetParam().clock, GetParam().rounding)), GetParam().iso);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ClockReadings,
    testing::Values(
        ReadingCase{"J2000_Gmt", 2451545.0, GMT, ClockRounding::Second, "2000-01-01T12:00:00+00:00"},
        ReadingCase{"J2000_ZurichWinter", 2451545.0, ZURICH, ClockRounding::Second, "2000-01-01T13:00:00+01:00"},
        ReadingCase{"NewMoon_ZurichSummer", ut(2026, 8, 12, 17, 37, 29), ZURICH, ClockRounding::Second,
                    "2026-08-12T19:37:29+02:00"},
        ReadingCase{"HalfAMinuteRoundsUp", ut(2026, 8, 12, 17, 37, 30), ZURICH, ClockRounding::Minute,
                    "2026-08-12T19:38:00+02:00"},
        ReadingCase{"LessRoundsDown", ut(2026, 8, 12, 17, 37, 29), ZURICH, ClockRounding::Minute,
                    "2026-08-12T19:37:00+02:00"},
        ReadingCase{"RoundingCrossesTheYear", ut(2026, 12, 31, 23, 59, 40), GMT, ClockRounding::Minute,
                    "2027-01-01T00:00:00+00:00"},
        ReadingCase{"Before1970", ut(1969, 12, 31, 23, 0, 0), GMT, ClockRounding::Second,
                    "1969-12-31T23:00:00+00:00"},
        ReadingCase{"DateLineAhead", ut(2026, 8, 12, 12, 0, 0), KIRITIMATI, ClockRounding::Second,
                    "2026-08-13T02:00:00+14:00"},
        // Rounded once to the minute: 29.6 s stays in its minute (rounding to the second first would carry it).
        ReadingCase{"RoundedOnceToTheMinute", ut(2026, 8, 12, 17, 37, 29) + 0.6 / 86400, ZURICH, ClockRounding::Minute,
                    "2026-08-12T19:37:00+02:00"},
        // The clock of 1500 is the place's mean time, 34 min 8 s ahead of GMT at Zürich.
        ReadingCase{"LocalMeanTime", ut(1500, 3, 1, 12, 0, 0), ZURICH, ClockRounding::Second,
                    "1500-03-01T12:34:08+00:34"}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

struct ClockCase {
  const char* name;
  CivilDate date;
  double hours;
  ZoneClock clock;
  std::string iso;  // the UT found, read back on the clock
};

TEST(UtOfClock, FindsTheMomentTheClockShows) {
  const ClockCase cases[] = {
      {"Gmt", {2026, 8, 12}, 20.5, GMT, "2026-08-12T20:30:00+00:00"},
      {"ZurichSummer", {2026, 8, 12}, 20.5, ZURICH, "2026-08-12T20:30:00+02:00"},
      // Shown twice where the clock is put back: the offset found there is the later one's.
      {"RepeatedHour", {2026, 10, 25}, 2.5, ZURICH, "2026-10-25T02:30:00+01:00"},
      {"DateLineAhead", {2026, 8, 13}, 2, KIRITIMATI, "2026-08-13T02:00:00+14:00"},
  };
  for (const ClockCase& c : cases)
    EXPECT_EQ(isoText(clockReading(utOfClock(c.date, c.hours, c.clock), c.clock)), c.iso) << c.name;
}

TEST(IsoText, CarriesTheOffsetInHoursAndMinutes) {
  EXPECT_EQ(isoText({2026, 8, 12, 20, 27, 5, 120}), "2026-08-12T20:27:05+02:00");
  EXPECT_EQ(isoText({1000, 1, 1, 0, 0, 0, 0}), "1000-01-01T00:00:00+00:00");
  EXPECT_EQ(isoText({2011, 12, 29, 23, 59, 59, -600}), "2011-12-29T23:59:59-10:00");
  EXPECT_EQ(isoText({2026, 3, 1, 6, 15, 0, 345}), "2026-03-01T06:15:00+05:45");
  EXPECT_EQ(isoText({2026, 3, 1, 6, 15, 0, -210}), "2026-03-01T06:15:00-03:30");
}

struct MomentFormsCase {
  const char* name;
  double moment;
  ZoneClock clock;
  std::string iso, isoDate, date, minute, titled;
  std::optional<std::string> julianIsoDate, julianDate;  // before the reform only
};

TEST(ClockMoment, WritesEveryFormFromOneReading) {
  const ZoneClock amsterdam{"Europe/Amsterdam"};
  const MomentFormsCase cases[] = {
      {"ZurichSummer", ut(2026, 8, 12, 18, 27, 5), ZURICH, "2026-08-12T20:27:05+02:00",
       "2026-08-12", "12.08.2026", "20:27", "12.08.2026 20:27 CEST", std::nullopt, std::nullopt},
      // The minute rounds up into the next day; ISO 8601 keeps the second.
      {"MinuteIntoTheNextDay", ut(2026, 12, 31, 23, 59, 40), GMT, "2026-12-31T23:59:40+00:00",
       "2027-01-01", "01.01.2027", "00:00", "01.01.2027 00:00 GMT", std::nullopt, std::nullopt},
      // Amsterdam's mean time, 19 min 32 s ahead: ISO 8601 rounds it to 20 minutes and reads the clock at
      // that, so that the text names the moment (12:19:32+00:19 would name one 32 s late).
      {"MeanTimeRounded", ut(1800, 1, 1, 12, 0, 0), amsterdam, "1800-01-01T12:20:00+00:20",
       "1800-01-01", "01.01.1800", "12:20", "01.01.1800 12:20 LMT", std::nullopt, std::nullopt},
      // Before 15.10.1582 the Julian calendar's date stands beside the program's: ten days earlier in 1500.
      {"BeforeTheReform", ut(1500, 11, 16, 0, 0, 0), GMT, "1500-11-16T00:00:00+00:00",
       "1500-11-16", "16.11.1500", "00:00", "16.11.1500 00:00 GMT", "1500-11-06", "06.11.1500"},
  };
  for (const MomentFormsCase& c : cases) {
    const ClockMoment moment = clockMoment(c.moment, c.clock);
    EXPECT_EQ(moment.iso, c.iso) << c.name;
    EXPECT_EQ(moment.date.iso, c.isoDate) << c.name;
    EXPECT_EQ(moment.date.shown, c.date) << c.name;
    EXPECT_EQ(moment.minute, c.minute) << c.name;
    EXPECT_EQ(moment.titled, c.titled) << c.name;
    EXPECT_EQ(moment.titled, momentText(moment.zoned)) << c.name;
    EXPECT_EQ(moment.julianDate.has_value(), c.julianDate.has_value()) << c.name;
    if (moment.julianDate && c.julianDate) {
      EXPECT_EQ(moment.julianDate->iso, *c.julianIsoDate) << c.name;
      EXPECT_EQ(moment.julianDate->shown, *c.julianDate) << c.name;
    }
  }
  EXPECT_FALSE(clockMoment(std::optional<double>(), ZURICH));
}

TEST(ZonedMoment, NamesTheOffsetAsTheDatabaseOrByItsNumber) {
  EXPECT_EQ(zonedMoment(ut(2026, 8, 12, 12, 0, 0), ZURICH).abbreviation, "CEST");
  EXPECT_EQ(zonedMoment(ut(2026, 8, 12, 12, 0, 0), GMT).abbreviation, "GMT");
  EXPECT_EQ(zonedMoment(ut(2026, 8, 12, 12, 0, 0), KIRITIMATI).abbreviation, "UTC+14");
  EXPECT_EQ(offsetAbbreviation(5 * 3600 + 30 * 60, "+0530"), "UTC+5:30");
  EXPECT_EQ(offsetAbbreviation(-3 * 3600, "-03"), "UTC-3");
}

}  // namespace
}  // namespace qv
