// Julian dates as dates of both calendars, worked examples of the Explanatory Supplement and the calendar
// reform, and the precise sky's years as moments.
#include "clock/zone_clock.h"
#include "precise_sky/precise_years.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

struct CalendarCase {
  double julianDate;
  Calendar calendar;
  ClockReading clock;
};

TEST(CivilCalendar, JulianDatesAreDatesOfBothCalendars) {
  const CalendarCase cases[] = {
      {2451545.0, Calendar::Gregorian, {2000, 1, 1, 12, 0, 0}},       // J2000.0
      {2451544.5, Calendar::Gregorian, {2000, 1, 1, 0, 0, 0}},        // its midnight
      {2299160.5, Calendar::Gregorian, {1582, 10, 15, 0, 0, 0}},      // the first day of the reform
      {2299160.5, Calendar::Julian, {1582, 10, 5, 0, 0, 0}},          // the same day, counted the old way
      {2299159.5, Calendar::Julian, {1582, 10, 4, 0, 0, 0}},          // the last day of the Julian calendar
      {PRECISE_FIRST_MOMENT, Calendar::Gregorian, {1000, 1, 1, 0, 0, 0}},
      {PRECISE_END_MOMENT, Calendar::Gregorian, {3001, 1, 1, 0, 0, 0}},
      {2461265.3535, Calendar::Gregorian, {2026, 8, 12, 20, 29, 2}},  // 0.3535 d after noon is 8h29m02.4s later
      {GREGORIAN_REFORM_JD, Calendar::Gregorian, {1582, 10, 15, 0, 0, 0}},
  };
  for (const CalendarCase& c : cases) {
    const ClockReading m = clockReading(c.julianDate, ZoneClock{}, ClockRounding::Second, c.calendar);
    EXPECT_EQ(m.year, c.clock.year) << c.julianDate;
    EXPECT_EQ(m.month, c.clock.month) << c.julianDate;
    EXPECT_EQ(m.day, c.clock.day) << c.julianDate;
    EXPECT_EQ(m.hour * 3600 + m.minute * 60 + m.second, c.clock.hour * 3600 + c.clock.minute * 60 + c.clock.second)
        << c.julianDate;
    EXPECT_NEAR(julianDateOf({m.year, m.month, m.day}, m.hour + m.minute / 60.0 + m.second / 3600.0, c.calendar),
                c.julianDate, 1.0 / 86400) << c.julianDate;
  }
}

TEST(CivilCalendar, RoundingToMinutesCarriesIntoTheNextYear) {
  const double lastSecondsOf2099 = julianDateOf({2099, 12, 31}, 23 + 59.0 / 60 + 40.0 / 3600);
  const ClockReading m = clockReading(lastSecondsOf2099, ZoneClock{}, ClockRounding::Minute);
  EXPECT_EQ(m.year, 2100);
  EXPECT_EQ(m.month, 1);
  EXPECT_EQ(m.day, 1);
  EXPECT_EQ(m.hour + m.minute + m.second, 0);
  EXPECT_EQ(clockReading(lastSecondsOf2099, ZoneClock{}, ClockRounding::Second).second, 40);
}

TEST(PreciseYears, TheSearchesCoverTheYearsOnly) {
  EXPECT_TRUE(preciseSkyCoversMoment(PRECISE_FIRST_MOMENT));
  EXPECT_TRUE(preciseSkyCoversMoment(julianDateOf({3000, 12, 31}, 23.9)));
  EXPECT_FALSE(preciseSkyCoversMoment(PRECISE_END_MOMENT));
  EXPECT_FALSE(preciseSkyCoversMoment(julianDateOf({999, 12, 31}, 23.9)));
  EXPECT_FALSE(preciseSkyCoversMoment(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace qv
