#pragma once
// The moment of an observation on the time scales of a modern ephemeris: Universal Time for the Earth's
// turning, Terrestrial Time for the motions of the bodies.
#include "astro/observation.h"
#include "clock/calendar.h"

namespace qv {

// A Julian date in two parts, as the ephemeris routines take it (their sum is the date; the split keeps
// the precision of the time of day).
struct JulianDate {
  double whole;     // days
  double fraction;  // days
};

struct PreciseMoment {
  JulianDate universal;    // UT1, taken as the observation's GMT
  JulianDate terrestrial;  // TT
  double deltaT;           // TT - UT1, seconds
};

// TT - UT1 in seconds for the observation date: from the ephemeris library's table of leap seconds
// (TAI - UTC + 32.184 s) where the table covers the date, elsewhere from the polynomials of Espenak and
// Meeus fitted to the historical record and its extrapolation.
double deltaTSeconds(const ObservationInput& observation);

// The observation's GMT on both scales (Gregorian calendar throughout, as the program counts days).
PreciseMoment preciseMoment(const ObservationInput& observation);

// A moment given as a Julian date of UT1 on both scales.
PreciseMoment preciseMomentOfJulianDate(double universalJulianDate);

}  // namespace qv
