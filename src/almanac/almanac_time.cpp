// Julian dates of UT and the calendar's dates and times.
#include "almanac/almanac.h"
#include "precise_sky/precise_time.h"

namespace qv {

namespace {

constexpr double SECONDS_PER_DAY = 86400;

}  // namespace

double julianDateOf(UtDateTime moment) {
  return julianDateOfDay({moment.year, moment.month, moment.day}) + moment.dayseconds / SECONDS_PER_DAY;
}

UtDateTime dateTimeOf(double julianDate) {
  const DayAndFraction day = dayOfJulianDate(julianDate);
  return {day.day.year, day.day.month, day.day.day, day.fraction * SECONDS_PER_DAY};
}

}  // namespace qv
