#pragma once
// Whether the precise sky can be drawn for a moment: the planetary theory of the ephemeris holds from about
// 1000 to 3000, and outside those years, or in a program built without the ephemeris, the model's sky is
// drawn. The one rule for the command line, the page, the keys G and V and the chart.
#include <cmath>

#include "astro/calendar.h"
#include "astro/observation.h"
#include "clock/calendar.h"

namespace qv {

inline constexpr int PRECISE_FIRST_YEAR = 1000;
inline constexpr int PRECISE_LAST_YEAR = 3000;
// The same years as Julian dates of UT: from 1 January of the first at 0h to the end of 31 December of the
// last (Gregorian).
inline constexpr double PRECISE_FIRST_MOMENT = julianDateOf({PRECISE_FIRST_YEAR, 1, 1});
inline constexpr double PRECISE_END_MOMENT = julianDateOf({PRECISE_LAST_YEAR + 1, 1, 1});

// Whether a year lies in the precise sky's years (the lists and options ask this of a typed year; false for
// no number).
constexpr bool preciseYear(double year) { return year >= PRECISE_FIRST_YEAR && year <= PRECISE_LAST_YEAR; }

// Whether this program carries the precise sky: set by the library linked, the one with the ephemeris
// (precise_sky) or the stand-in of a web edition built without the ephemeris' source (precise_sky/absent).
extern const bool PRECISE_SKY_BUILT;

// Whether the precise sky can be computed for a GMT moment: a year of the range, and a month, day and time
// the ephemeris' calendar takes. Odd answers (a month of -3e38, a time that is no number) keep the model's
// sky, which draws whatever was typed.
inline bool preciseSkyCovers(CalendarDate date, float gmtHours) {
  return preciseYear(date.year) && date.month >= 1 && date.month < 13 &&
         date.day >= 1 && date.day < 32 && gmtHours >= 0 && gmtHours <= 24;
}

// Whether the searches over the precise sky (eclipses, the night, the Moon's phases) answer for a moment of
// UT (a Julian date): in a program built with the ephemeris, within the years; false for no number.
inline bool preciseSkyCoversMoment(double ut) {
  return PRECISE_SKY_BUILT && std::isfinite(ut) && ut >= PRECISE_FIRST_MOMENT && ut < PRECISE_END_MOMENT;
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
