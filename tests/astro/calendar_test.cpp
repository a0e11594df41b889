// Day counts from 1975 January 0.0, day of the year and sidereal time.
#include "astro/calendar.h"
#include "astro/observation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "astro/worked_values.h"

namespace qv {
namespace {

struct Date {
  float day;
  float month;
  float year;
};

TEST(DayNumber, WorkedExamples) {
  struct Row {
    Date date;
    float expected;
  };
  const Row rows[] = {
      {{1, 1, 1975}, 1},         {{31, 12, 1974}, 0},       {{1, 1, 2000}, 9132},    {{1, 3, 2000}, 9192},
      {{1, 3, 1900}, -27333},    {{4, 4, 1996}, 7765},      {{12, 10, 1996}, 7956},  {{29, 4, 1976}, 485},
      // Years up to 0 count back from year 1 January 1.
      {{1, 1, 1}, -720987},      {{1, 1, -1}, -721354},     {{31, 12, -1}, -720989}, {{1, 1, 0}, -720989},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.date.year << "-" << row.date.month << "-" << row.date.day);
    EXPECT_EQ(dayNumber(row.date.day, row.date.month, row.date.year), row.expected);
  }
}

// The Gregorian calendar carried back before its start on 15.10.1582: a date of history, given in the
// Julian calendar, is the Gregorian date of its day. The Julian dates' day numbers (JD) are those of the
// tables; day 0 is JD 2442412.5.
TEST(DayNumber, DatesBeforeTheReformAreGregorian) {
  struct Row {
    Date gregorian;
    double julianDay;
    const char* julian;  // the same day in the Julian calendar
  };
  const Row rows[] = {
      {{10, 1, 1500}, 2268932.5, "1.1.1500"},     // as the help's example says
      {{14, 10, 1582}, 2299159.5, "4.10.1582"},   // the last Julian day
      {{15, 10, 1582}, 2299160.5, "15.10.1582"},  // the first Gregorian day
      {{6, 1, 1000}, 2086307.5, "1.1.1000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.julian);
    EXPECT_EQ(dayNumber(row.gregorian.day, row.gregorian.month, row.gregorian.year),
              static_cast<float>(row.julianDay - 2442412.5));
  }
}

TEST(DayNumber, ConsecutiveDaysAcrossLeapAndCenturyYears) {
  // The last day of each month and the first of the next are one day apart; year ends likewise.
  const float monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (float year : {1899.0f, 1900.0f, 1996.0f, 2000.0f, 2023.0f, 2100.0f}) {
    bool leap = std::fmod(year, 4.0f) == 0 && (std::fmod(year, 100.0f) != 0 || std::fmod(year, 400.0f) == 0);
    for (int month = 1; month <= 12; ++month) {
      float last = monthLength[month - 1] + (month == 2 && leap ? 1 : 0);
      float next = month == 12 ? dayNumber(1, 1, year + 1) : dayNumber(1, month + 1, year);
      EXPECT_EQ(next - dayNumber(last, month, year), 1) << year << "-" << month;
    }
  }
  // A day beyond the month's length counts on into the next month.
  EXPECT_EQ(dayNumber(32, 1, 1975), dayNumber(1, 2, 1975));
}

TEST(DayOfYear, WorkedExamples) {
  EXPECT_EQ(dayOfYear(1, 3, 2000), 61);
  EXPECT_EQ(dayOfYear(1, 3, 1900), 60);
  EXPECT_EQ(dayOfYear(31, 12, 1974), 365);
  EXPECT_EQ(dayOfYear(31, 12, 1996), 366);
  EXPECT_EQ(dayOfYear(1, 1, 1975), 1);
  // Year -1 is tested as itself here (no leap year), while dayNumber tests year 0 for it (a leap year).
  EXPECT_EQ(dayOfYear(31, 12, -1), 365);
  EXPECT_EQ(dayNumber(31, 12, -1) - dayNumber(1, 1, -1), 365);
}

// The complete observation of a date and time at longitude `longitude` (latitude 0).
Observation observationAt(Date date, float gmtHours, float longitude) {
  return completeObservation({0, longitude, date.year, date.month, date.day, gmtHours});
}

TEST(DaysSinceEpoch, AddsTheTimeOfDay) {
  EXPECT_PRINTED(observationAt({8, 6, 2004}, 10, 0).daysSinceEpoch, "10752.417");
  EXPECT_EQ(observationAt({8, 6, 2004}, 0, 0).daysSinceEpoch, dayNumber(8, 6, 2004));
  EXPECT_EQ(observationAt({8, 6, 2004}, 10, 0).yearDay, dayOfYear(8, 6, 2004));
}

TEST(SiderealTime, WorkedExamples) {
  struct Row {
    Date date;
    float gmtHours;
    float longitude;
    const char* greenwich;
    const char* local;
  };
  const Row rows[] = {
      {{4, 4, 1996}, 0.25f, 8.2f, "13.0943", "13.640967"},
      {{1, 1, 1975}, 21, 8.2f, "3.7233124", "4.269979"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.greenwich);
    const Observation observation = observationAt(row.date, row.gmtHours, row.longitude);
    EXPECT_PRINTED(observation.greenwichSiderealTime, row.greenwich);
    EXPECT_PRINTED(observation.localSiderealTime, row.local);
  }
}

TEST(SiderealTime, OneCorrectionEachWayAtTheEndsOfTheDay) {
  // A local sidereal time of exactly 24 becomes 0. Search a time and a longitude whose single-precision
  // sum lands exactly on 24.
  Observation observation = observationAt({1, 1, 1975}, 21, 0);
  bool found = false;
  for (int t = 0; t < 200 && !found; ++t) {
    observation = observationAt({1, 1, 1975}, 21 + t * 0.001f, 0);
    const float gst = observation.greenwichSiderealTime;
    float longitude = 15 * (24 - gst) - 0.001f;
    for (int i = 0; i < 200 && !found; ++i, longitude = std::nextafter(longitude, 1000.0f)) {
      found = gst + longitude / 15 == 24;
      if (found) observation = observationAt({1, 1, 1975}, observation.gmtHours, longitude);
    }
  }
  ASSERT_TRUE(found) << "no time and longitude land exactly on 24";
  EXPECT_EQ(observation.localSiderealTime, 0);

  // A Greenwich sidereal time landing on exactly 0 becomes 24 (and the local time at longitude 0 then 0).
  Observation zero = observationAt({1, 1, 1975}, 0, 0);
  const float t0 = zero.greenwichSiderealTime - 24;  // 0h GMT: the sidereal time at the start of the day
  const float sidereal = 1.002743f;
  float gmt = -t0 / sidereal - 0.001f;
  for (int i = 0; i < 1000 && t0 + gmt * sidereal != 0; ++i) gmt = std::nextafter(gmt, 100.0f);
  ASSERT_EQ(t0 + gmt * sidereal, 0) << "no time lands exactly on 0";
  zero = observationAt({1, 1, 1975}, gmt, 0);
  EXPECT_EQ(zero.greenwichSiderealTime, 24);
  EXPECT_EQ(zero.localSiderealTime, 0);
}

TEST(Calendar, HugeInfiniteAndUndefinedYearsEnd) {
  using namespace std::chrono_literals;
  qv::testing::expectEndsWithin(10s, "calendar", [] {
    for (float year : {1e11f, -1e11f, 1e30f, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()}) {
      const Observation observation = observationAt({1, 1, year}, 12, 8.2f);
      // 1e11 years of 365.2425 days on average, to single precision.
      if (year == 1e11f) {
        EXPECT_NEAR(observation.daysSinceEpoch, 3.652425e13, 3.652425e13 * 1e-6);
      }
    }
  });
}

}  // namespace
}  // namespace qv
