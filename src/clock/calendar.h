#pragma once
// The calendar of the searches and lists: Julian dates and the civil dates and times they fall on, in the
// Gregorian calendar (proleptic before 1582, as the program counts days) or the Julian one (as the history
// books give dates before the reform).

namespace qv {

enum class Calendar {
  Gregorian,  // proleptic before 15.10.1582, as the program counts days
  Julian,     // as the canon and the history books give dates before 15.10.1582
};

// A day of the calendar.
struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// The Julian day number of a date (the Julian date of its noon), Richards' algorithm (Explanatory
// Supplement, 2013, 15.11.3), valid for every non-negative day number.
constexpr long long dayNumberOf(CivilDate date, Calendar calendar = Calendar::Gregorian) {
  const long long a = (14 - date.month) / 12;
  const long long y = date.year + 4800 - a;
  const long long m = date.month + 12 * a - 3;
  long long number = date.day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
  if (calendar == Calendar::Gregorian) number += -y / 100 + y / 400 + 38;
  return number;
}

// The Julian date of a date at `hours` (decimal, from 0h): the day number names the day from its noon, the
// civil day starts half a day before (2451544.5 for 2000-01-01 0h).
constexpr double julianDateOf(CivilDate date, double hours = 0, Calendar calendar = Calendar::Gregorian) {
  return static_cast<double>(dayNumberOf(date, calendar)) - 0.5 + hours / 24;
}

// The date of a Julian day number, the same algorithm backwards.
CivilDate dateOfDayNumber(long long dayNumber, Calendar calendar = Calendar::Gregorian);

// The day a Julian date falls in, and the fraction of the day from 0h, [0, 1).
struct DayAndFraction {
  CivilDate day;
  double fraction = 0;
};
DayAndFraction dayOfJulianDate(double julianDate, Calendar calendar = Calendar::Gregorian);

// 15.10.1582 0h, the first day of the Gregorian calendar, as a Julian date.
inline constexpr double GREGORIAN_REFORM_JD = julianDateOf({1582, 10, 15});

}  // namespace qv
