#pragma once
// One observation: the observer's answers and every value the computations derive from them, formed in
// one step, so that nothing downstream fills in or changes a field.
#include "astro/calendar.h"

namespace qv {

// What the observer answered.
struct ObservationInput {
  float latitude = 0;   // degrees, north positive
  float longitude = 0;  // degrees, east positive
  float year = 0;       // whole number (any sign)
  float month = 0;      // 1..12
  float day = 0;        // 1..31
  float gmtHours = 0;   // decimal hours GMT, 0..24
};

// The answers and what follows from them.
struct Observation : ObservationInput {
  float yearDay = 0;                // day of the year, dayOfYear(day, month, year)
  float greenwichSiderealTime = 0;  // hours, (0, 24]
  float localSiderealTime = 0;      // hours, [0, 24)
  float daysSinceEpoch = 0;         // days from 1975 January 0.0, time of day included
};

// The complete observation of the answers: the day of the year, then the sidereal times, then the days
// since the epoch.
Observation completeObservation(const ObservationInput& input);

}  // namespace qv
