#pragma once
// Whether the precise sky can be drawn for a moment: the planetary theory of the ephemeris holds from about
// 1000 to 3000, and outside those years, or in a program built without the ephemeris, the model's sky is
// drawn. The one rule for the command line, the page, the keys G and V and the chart.
#include "astro/calendar.h"
#include "astro/observation.h"

namespace qv {

inline constexpr int PRECISE_FIRST_YEAR = 1000;
inline constexpr int PRECISE_LAST_YEAR = 3000;

// Whether this program carries the precise sky: set by the library linked, the one with the ephemeris
// (precise_sky) or the stand-in of a web edition built without the ephemeris' source (precise_sky/absent).
extern const bool PRECISE_SKY_BUILT;

// Whether the precise sky can be computed for a GMT moment: a year of the range, and a month, day and time
// the ephemeris' calendar takes. Odd answers (a month of -3e38, a time that is no number) keep the model's
// sky, which draws whatever was typed.
inline bool preciseSkyCovers(CalendarDate date, float gmtHours) {
  return date.year >= PRECISE_FIRST_YEAR && date.year <= PRECISE_LAST_YEAR && date.month >= 1 && date.month < 13 &&
         date.day >= 1 && date.day < 32 && gmtHours >= 0 && gmtHours <= 24;
}

// Whether the precise sky can be drawn for a GMT moment, or why not.
enum class PreciseSkyReach {
  Drawable,
  NotBuilt,      // the program carries no ephemeris
  OutsideYears,  // the moment lies outside PRECISE_FIRST_YEAR to PRECISE_LAST_YEAR (or is no moment)
};

inline PreciseSkyReach preciseSkyReach(CalendarDate gmtDate, float gmtHours) {
  if (!PRECISE_SKY_BUILT) return PreciseSkyReach::NotBuilt;
  return preciseSkyCovers(gmtDate, gmtHours) ? PreciseSkyReach::Drawable : PreciseSkyReach::OutsideYears;
}

// The same for the observation's GMT moment.
inline PreciseSkyReach preciseSkyReach(const ObservationInput& observation) {
  return preciseSkyReach({observation.year, observation.month, observation.day}, observation.gmtHours);
}

}  // namespace qv
