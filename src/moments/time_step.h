#pragma once
// Stepping the observed moment: minutes, hours or days later or earlier, in the program's own calendar
// (its day numbers, with year 0 and negative years), so that a stepped observation is the one typed for
// the resulting date and time.
#include <optional>

#include "astro/calendar.h"
#include "astro/observation.h"
#include "moments/time_of_day.h"

namespace qv {

// The observation's time of day in whole minutes, as the panel shows it (24:00 counts as 1440).
double minutesOfDay(const Observation& observation);

// A signed span of sky time in whole minutes (negative: back in time): the step of a key, of running time
// and of a series of charts. The calendar's day count stays exact whatever the size.
struct SkyStep {
  long long minutes = 0;
};

inline constexpr SkyStep SKY_HOUR{MINUTES_PER_HOUR};
inline constexpr SkyStep SKY_DAY{MINUTES_PER_DAY};

// The date whose dayNumber is `number` (a whole number), or nothing where the day count cannot tell
// days apart any more.
std::optional<CalendarDate> dateOfDayNumber(float number);

// The observation `step` later (earlier for a negative step): the time taken to whole minutes as the
// panel shows it, midnight, month and year ends crossed by day numbers, and the observation completed
// afresh from those answers, so that n steps of m minutes land where one step of n * m minutes does.
// Nothing where the days cannot be counted (a day number that is not exact, a time that is not a number).
std::optional<Observation> stepObservation(Observation observation, SkyStep step);

}  // namespace qv
