#include "clock/calendar.h"

#include <cmath>

namespace qv {

CivilDate dateOfDayNumber(long long dayNumber, Calendar calendar) {
  long long f = dayNumber + 1401;
  if (calendar == Calendar::Gregorian) f += (((4 * dayNumber + 274277) / 146097) * 3) / 4 - 38;
  const long long e = 4 * f + 3;
  const long long h = 5 * ((e % 1461) / 4) + 2;
  const int day = static_cast<int>((h % 153) / 5 + 1);
  const int month = static_cast<int>((h / 153 + 2) % 12 + 1);
  const int year = static_cast<int>(e / 1461 - 4716 + (14 - month) / 12);
  return {year, month, day};
}

DayAndFraction dayOfJulianDate(double julianDate, Calendar calendar) {
  // The civil day begins half a Julian day before the day number's noon.
  const double fromMidnight = julianDate + 0.5;
  const double dayNumber = std::floor(fromMidnight);
  return {dateOfDayNumber(static_cast<long long>(dayNumber), calendar), fromMidnight - dayNumber};
}

}  // namespace qv
