#pragma once
// Day counts from the epoch 1975 January 0.0 and sidereal time.

namespace qv {

// One observation: the observer's inputs and the values derived from them.
struct Observation {
  float latitude = 0;               // degrees, north positive
  float longitude = 0;              // degrees, east positive
  float year = 0;                   // whole number (any sign)
  float month = 0;                  // 1..12
  float day = 0;                    // 1..31
  float gmtHours = 0;               // decimal hours GMT, 0..24
  float yearDay = 0;                // day of the year, dayOfYear(day, month, year)
  float greenwichSiderealTime = 0;  // hours, (0, 24)
  float localSiderealTime = 0;      // hours, [0, 24)
  float daysSinceEpoch = 0;         // days from 1975 January 0.0, time of day included
};

// Days from 1975 January 0 to the date at 0h GMT (1975-01-01 -> 1, 1974-12-31 -> 0), Gregorian rules
// throughout, negative years accepted. Day and month are used as given (no validation).
float dayNumber(float day, float month, float year);

// Day of the year (1 January = 1), leap test on the year itself.
float dayOfYear(float day, float month, float year);

// dayNumber of the date plus gmtHours / 24 (the division and the addition in single precision).
float computeDaysSinceEpoch(const Observation& observation);

// Sets greenwichSiderealTime and localSiderealTime (hours) from yearDay, year, gmtHours and longitude.
void computeSiderealTime(Observation& observation);

}  // namespace qv
