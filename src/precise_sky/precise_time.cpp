#include "precise_sky/precise_time.h"

#include <erfa.h>

#include <cmath>
#include "clock/time_units.h"

namespace qv {

namespace {

constexpr double TT_MINUS_TAI = 32.184;  // seconds
constexpr int FIRST_LEAP_SECOND_YEAR = 1972;

// Espenak and Meeus (2006), TT - UT in seconds for a decimal year from 500 on, piece by piece.
double polynomialDeltaT(double y) {
  if (y < 1600) {
    const double u = (y - 1000) / 100;
    return 1574.2 + u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 +
                                                                                            u * 0.0083572073)))));
  }
  if (y < 1700) {
    const double t = y - 1600;
    return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129));
  }
  if (y < 1800) {
    const double t = y - 1700;
    return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
  }
  if (y < 1860) {
    const double t = y - 1800;
    return 13.72 + t * (-0.332447 + t * (0.0068612 + t * (0.0041116 + t * (-0.00037436 + t * (0.0000121272 +
                                                                                               t * (-0.0000001699 +
                                                                                                    t * 0.000000000875))))));
  }
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174))));
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + t * (0.407 + t * (-1 / 233.0 + t / 2547));
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + t * (1.067 + t * (-1 / 260.0 - t / 718));
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

int wholeYear(float year) { return static_cast<int>(std::lround(year)); }

}  // namespace

double deltaTSeconds(const ObservationInput& observation) {
  const int year = wholeYear(observation.year);
  const int month = static_cast<int>(observation.month);
  const int day = static_cast<int>(observation.day);
  double taiMinusUtc = 0;
  // Status 0: the table knows the date; 1 is a year before or too long after the table.
  if (year >= FIRST_LEAP_SECOND_YEAR &&
      eraDat(year, month, day, observation.gmtHours / 24.0, &taiMinusUtc) == 0) {
    return taiMinusUtc + TT_MINUS_TAI;
  }
  return polynomialDeltaT(year + (month - 0.5) / 12);
}

PreciseMoment preciseMoment(const ObservationInput& observation) {
  const double midnight = julianDateOf(
      {wholeYear(observation.year), static_cast<int>(observation.month), static_cast<int>(observation.day)});
  const double dayFraction = observation.gmtHours / 24.0;
  const double deltaT = deltaTSeconds(observation);
  const JulianDate universal{midnight, dayFraction};
  const JulianDate terrestrial{midnight, dayFraction + deltaT / SECONDS_PER_DAY};
  return {universal, terrestrial, deltaT};
}

PreciseMoment preciseMomentOfJulianDate(double universalJulianDate) {
  const DayAndFraction day = dayOfJulianDate(universalJulianDate);
  ObservationInput date;
  date.year = static_cast<float>(day.day.year);
  date.month = static_cast<float>(day.day.month);
  date.day = static_cast<float>(day.day.day);
  date.gmtHours = static_cast<float>(day.fraction * 24);
  const double deltaT = deltaTSeconds(date);
  const double midnight = julianDateOf(day.day);
  const double fraction = universalJulianDate - midnight;
  return {{midnight, fraction}, {midnight, fraction + deltaT / SECONDS_PER_DAY}, deltaT};
}

}  // namespace qv
