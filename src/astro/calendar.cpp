#include "astro/calendar.h"

#include "astro/numeric.h"

namespace qv {

namespace {

// Y / n has no fractional part (the division in single precision, the difference in double).
bool dividesEvenly(float y, int n) {
  float quotient = y / n;
  return quotient - truncate(quotient) == 0;
}

// Gregorian leap-year flag: 1 for a leap year, 0 otherwise.
double leapYearFlag(float year) {
  bool leap = dividesEvenly(year, 4) && !(dividesEvenly(year, 100) && !dividesEvenly(year, 400));
  return leap ? 1.0 : 0.0;
}

// Days of the year before the first of the month: 0 for January, 31 for February, 59 or 60 for March.
float daysBeforeMonth(float month, double leapFlag) {
  if (month < 3) {
    float m1 = month - 1;
    return leapFlag == 1 ? truncate(62 * m1 / 2) : truncate(63 * m1 / 2);
  }
  float m1 = month + 1;
  return leapFlag == 1 ? truncate(m1 * 30.6) - 62 : truncate(m1 * 30.6) - 63;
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

float dayNumber(float day, float month, float year) {
  float leapTestYear = year < 0 ? year + 1 : year;  // no year 0 between -1 and 1
  double leapFlag = leapYearFlag(leapTestYear);
  float monthDays = daysBeforeMonth(month, leapFlag);
  float a = daysBeforeYear(year);
  float b = a + (day + monthDays);
  return b - 720988;  // 720988 days lie before 1975 January 1
}

float dayOfYear(float day, float month, float year) {
  return daysBeforeMonth(month, leapYearFlag(year)) + day;
}

float computeDaysSinceEpoch(const Observation& observation) {
  return dayNumber(observation.day, observation.month, observation.year) + observation.gmtHours / 24;
}

void computeSiderealTime(Observation& observation) {
  const float daily = 0.065709f;    // sidereal hours gained per day of the year
  const float sidereal = 1.002743f;  // sidereal hours per solar hour
  // Greenwich sidereal time at 0h GMT on January 0 of the year, drifting slowly over the centuries.
  float b = 17.4 + 0.0012 * (1975 - observation.year) / 20;
  float t0 = daily * observation.yearDay - b;
  float gst = t0 + observation.gmtHours * sidereal;
  if (gst >= 24) gst = gst - 24;
  if (gst <= 0) gst = gst + 24;
  float lst = gst + observation.longitude / 15;  // east longitude is later sidereal time
  if (lst >= 24) lst = lst - 24;
  if (lst < 0) lst = lst + 24;
  observation.greenwichSiderealTime = gst;
  observation.localSiderealTime = lst;
}

}  // namespace qv
