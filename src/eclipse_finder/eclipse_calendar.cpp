#include "eclipse_finder/eclipse_calendar.h"

#include <cmath>
#include "clock/time_units.h"

namespace qv {

namespace {

// The calendar date of a day number (the Julian date of its noon) in the proleptic Gregorian or the Julian
// calendar: the algorithm of Richards (Explanatory Supplement, 2013, 15.11.3), valid for every
// non-negative day number.
struct DayOfCalendar {
  int year, month, day;
};

DayOfCalendar dateOfDayNumber(long long jdn, Calendar calendar) {
  long long f = jdn + 1401;
  if (calendar == Calendar::Gregorian) f += (((4 * jdn + 274277) / 146097) * 3) / 4 - 38;
  const long long e = 4 * f + 3;
  const long long h = 5 * ((e % 1461) / 4) + 2;
  const int day = static_cast<int>((h % 153) / 5 + 1);
  const int month = static_cast<int>((h / 153 + 2) % 12 + 1);
  const int year = static_cast<int>(e / 1461 - 4716 + (14 - month) / 12);
  return {year, month, day};
}

// The day number of a date, the same algorithm backwards (Explanatory Supplement, 2013, 15.11.3).
long long dayNumberOfDate(int year, int month, int day, Calendar calendar) {
  const long long a = (14 - month) / 12;
  const long long y = year + 4800 - a;
  const long long m = month + 12 * a - 3;
  long long jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
  if (calendar == Calendar::Gregorian) jdn += -y / 100 + y / 400 + 38;
  return jdn;
}

}  // namespace

bool finderCovers(double utJd) { return utJd >= FINDER_FIRST_MOMENT && utJd < FINDER_LAST_MOMENT; }

ClockMoment clockMomentOf(double utJd, int stepSeconds, Calendar calendar) {
  const double step = stepSeconds > 0 ? stepSeconds : 1;
  // Seconds from the noon that starts the Julian day, rounded to the step as a whole.
  const double fromNoon = std::round((utJd - std::floor(utJd)) * SECONDS_PER_DAY / step) * step;
  long long dayNumber = static_cast<long long>(std::floor(utJd));
  long long seconds = static_cast<long long>(fromNoon) + 43200;  // from the midnight of the civil day
  dayNumber += seconds / SECONDS_PER_DAY;
  seconds %= SECONDS_PER_DAY;
  const DayOfCalendar date = dateOfDayNumber(dayNumber, calendar);
  return {date.year, date.month, date.day, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

double julianDateOf(int year, int month, int day, double hours, Calendar calendar) {
  // The day number names the day from its noon; the civil day starts half a day before.
  return static_cast<double>(dayNumberOfDate(year, month, day, calendar)) - 0.5 + hours / 24;
}

}  // namespace qv
