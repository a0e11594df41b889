#pragma once
// The moment the Moon's elongation (its apparent geocentric ecliptic longitude less the Sun's) reaches an
// angle: 0 at new Moon, 90 at first quarter, 180 at full Moon, 270 at last quarter. The one search of the
// Moon's quarters and of the eclipses' syzygies.
#include "clock/time_units.h"
#include "sky_search/moment_search.h"

namespace qv {

// The elongation grows by 360 degrees in a mean synodic month, degrees a day.
inline constexpr double MEAN_ELONGATION_RATE = 360 / MEAN_SYNODIC_MONTH;

// The Moon's elongation at a moment of UT (Julian date), degrees, [0, 360).
double elongationAt(double ut);

// A moment the elongation reaches its target, and how fast it grows there (degrees a day).
struct ElongationReached {
  SearchResult result;  // Julian date UT, within a second when found
  double rate;
};

// The moment near `guessUt` at which the elongation reaches `target` (degrees), `rate` being its growth
// about then (MEAN_ELONGATION_RATE where nothing better is known). The guess may lie a day away.
ElongationReached momentOfElongation(double target, double guessUt, double rate);

}  // namespace qv
