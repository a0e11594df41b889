// Julian dates of UT and the calendar's dates and times.
#include "almanac/almanac.h"
#include <cmath>

#include "precise_sky/precise_time.h"
#include "precise_sky/precise_years.h"
#include "clock/time_units.h"

namespace qv {

double julianDateOf(UtDateTime moment) {
  return julianDateOfDay({moment.year, moment.month, moment.day}) + moment.dayseconds / SECONDS_PER_DAY;
}

double meanNoonOf(int year, int month, int day, double longitude) {
  constexpr double DEGREES_PER_DAY = 360;  // the mean Sun's turn
  return julianDateOf({year, month, day, SECONDS_PER_DAY / 2}) - longitude / DEGREES_PER_DAY;
}

bool almanacCovers(double ut) {
  return PRECISE_SKY_BUILT && std::isfinite(ut) && ut >= julianDateOf({PRECISE_FIRST_YEAR, 1, 1, 0}) &&
         ut < julianDateOf({PRECISE_LAST_YEAR + 1, 1, 1, 0});
}

bool almanacCovers(AlmanacObserver observer) {
  return std::abs(observer.latitude) <= 90 && std::isfinite(observer.longitude);
}

UtDateTime dateTimeOf(double julianDate) {
  const DayAndFraction day = dayOfJulianDate(julianDate);
  return {day.day.year, day.day.month, day.day.day, day.fraction * SECONDS_PER_DAY};
}

}  // namespace qv
