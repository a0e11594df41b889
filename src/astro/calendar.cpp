#include "astro/calendar.h"

#include <cmath>

#include "astro/numeric.h"

namespace qv {

namespace {

// Y / n has no fractional part (the division in single precision, the difference in double).
bool dividesEvenly(float y, int n) {
  float quotient = y / n;
  return quotient - truncate(quotient) == 0;
}

// Days of the year before the first of the month: 0 for January, 31 for February, 59 or 60 for March.
float daysBeforeMonth(float month, bool leap) {
  if (month < 3) {
    float m1 = month - 1;
    return leap ? truncate(62 * m1 / 2) : truncate(63 * m1 / 2);
  }
  float m1 = month + 1;
  return leap ? truncate(m1 * 30.6) - 62 : truncate(m1 * 30.6) - 63;
}

// Days from the start of the count to the first of January of the year (proleptic Gregorian; years <= 0
// count back from year 1).
float daysBeforeYear(float year) {
  if (year > 0) {
    return 365 * (year - 1) + truncate((year - 1) / 4) - truncate((year - 1) / 100) +
           truncate((year - 1) / 400);
  }
  return 365 * (year + 1) - 367 + truncate((year + 1) / 4) - truncate((year + 1) / 100) +
         truncate((year + 1) / 400);
}

}  // namespace

bool isLeapYear(float year) {
  return dividesEvenly(year, 4) && !(dividesEvenly(year, 100) && !dividesEvenly(year, 400));
}

bool isLeapYearOfCount(float year) {
  return isLeapYear(year < 0 ? year + 1 : year);  // no year 0 between -1 and 1
}

float dayNumber(float day, float month, float year) {
  float monthDays = daysBeforeMonth(month, isLeapYearOfCount(year));
  float a = daysBeforeYear(year);
  float b = a + (day + monthDays);
  return b - 720988;  // 720988 days lie before 1975 January 1
}

std::optional<float> exactDayNumber(float day, float month, float year) {
  const float number = dayNumber(day, month, year);
  // The widest sums: the whole years' days with their leap days (before the century days come off), the
  // days before the date (positive years), the day number itself (negative years). Rounding keeps the
  // order, so a sum that reached the limit still reads as at least the limit.
  const float yearsWithLeapDays = 365 * (year - 1) + truncate((year - 1) / 4);
  const float daysBeforeDate = number + 720988;
  for (float sum : {yearsWithLeapDays, daysBeforeDate, number})
    if (!(std::fabs(sum) < EXACT_DAY_COUNT_LIMIT)) return std::nullopt;
  return number;
}

float dayOfYear(float day, float month, float year) {
  return daysBeforeMonth(month, isLeapYear(year)) + day;
}

float computeDaysSinceEpoch(float day, float month, float year, float gmtHours) {
  return dayNumber(day, month, year) + gmtHours / 24;
}

SiderealTime computeSiderealTime(float yearDay, float year, float gmtHours, float longitude) {
  const float daily = 0.065709f;    // sidereal hours gained per day of the year
  const float sidereal = 1.002743f;  // sidereal hours per solar hour
  // Greenwich sidereal time at 0h GMT on January 0 of the year, drifting slowly over the centuries.
  float b = 17.4 + 0.0012 * (1975 - year) / 20;
  float t0 = daily * yearDay - b;
  float gst = t0 + gmtHours * sidereal;
  if (gst >= 24) gst = gst - 24;
  if (gst <= 0) gst = gst + 24;
  float lst = gst + longitude / 15;  // east longitude is later sidereal time
  if (lst >= 24) lst = lst - 24;
  if (lst < 0) lst = lst + 24;
  return {gst, lst};
}

int weekdayIndex(float dayNumber) {
  float a = 720988 + dayNumber;  // days since 1 January of year 1 (Gregorian carried back), that day 1
  float n = a - 620606;          // day 0 of this count is a Sunday
  float q = n / 7;
  float f = q - std::floor(q);   // place in the week, [0, 1) also for negative n
  float i = std::nearbyint(7 * f);  // halves to even (default rounding mode)
  if (!(i >= 0 && i <= 7)) return -1;  // an infinite or undefined day number has no place in the week
  return static_cast<int>(i);
}

}  // namespace qv
