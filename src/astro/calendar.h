#pragma once
// Day counts from the epoch 1975 January 0.0 and sidereal time.
#include <optional>

namespace qv {

// A date of the program's calendar: the year may be negative or zero.
struct CalendarDate {
  float year = 0;
  float month = 0;
  float day = 0;
};

// The Gregorian leap-year rule on the year as given: divisible by 4, and by 400 where divisible by 100 (each
// division in single precision). dayOfYear, and with it the sidereal time, tests the year this way.
bool isLeapYear(float year);

// The same rule for a year of the day count, which has no year 0: a negative year is tested as the year
// after it (-1 as 0, -5 as -4). dayNumber and the dialogue's leap-year message test the year this way.
bool isLeapYearOfCount(float year);

// Days from 1975 January 0 to the date at 0h GMT (1975-01-01 -> 1, 1974-12-31 -> 0), Gregorian rules
// throughout, negative years accepted. Day and month are used as given (no validation).
float dayNumber(float day, float month, float year);

// Whole numbers of days are exact in single precision below 2^24; beyond it neighbouring days share a value.
inline constexpr float EXACT_DAY_COUNT_LIMIT = 16777216;

// dayNumber where every sum the count forms on the way stays below EXACT_DAY_COUNT_LIMIT, so that each day
// has a number of its own; nothing from year 45 935 on (and early in year -43 961 and before), where the
// count of the days before the date no longer tells neighbouring days apart.
std::optional<float> exactDayNumber(float day, float month, float year);

// Day of the year (1 January = 1), leap test on the year itself.
float dayOfYear(float day, float month, float year);

// dayNumber of the date plus gmtHours / 24 (the division and the addition in single precision).
float computeDaysSinceEpoch(float day, float month, float year, float gmtHours);

struct SiderealTime {
  float greenwich;  // hours, (0, 24]
  float local;      // hours, [0, 24)
};

// The sidereal times at gmtHours on the day of the year `yearDay` of `year`, for the east longitude
// (degrees) of the observer.
SiderealTime computeSiderealTime(float yearDay, float year, float gmtHours, float longitude);

// The index 0..6 (Sunday to Saturday) of the weekday of a day number (1 January 1975 is day 1); 7 can come
// out for a day number with a fraction, which names no day, and -1 for an infinite or undefined day number.
int weekdayIndex(float dayNumber);

}  // namespace qv
