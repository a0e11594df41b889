#pragma once
// Stepping the observed moment from the chart: an hour or a day later or earlier, in the program's own
// calendar (its day numbers, with year 0 and negative years), so that a stepped observation is the one
// typed for the resulting date and time.
#include <optional>

#include "astro/calendar.h"
#include "astro/observation.h"

namespace qv {

// A GMT time of day in whole minutes, 00:00 to 24:00.
struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
};

// A time of day in the program's decimal hours, as the time question reads a typed "HH:MM".
float hoursOfDay(TimeOfDay time);

// The observation's time of day in whole minutes, as the panel shows it (24:00 counts as 1440).
double minutesOfDay(const Observation& observation);

struct TimeStep {
  int hours = 0;
  int days = 0;
};

// A signed span of sky time in whole minutes (negative: back in time), the unit of running time and of a
// series of charts. A day is 1440 minutes; the calendar's day count stays exact whatever the size.
struct SkyStep {
  int minutes = 0;
};

inline constexpr SkyStep SKY_HOUR{60};
inline constexpr SkyStep SKY_DAY{24 * SKY_HOUR.minutes};

// The same span as a SkyStep.
SkyStep skyStepOf(TimeStep step);

// The date whose dayNumber is `number` (a whole number), or nothing where the day count cannot tell
// days apart any more.
std::optional<CalendarDate> dateOfDayNumber(float number);

// The observation `step` later (earlier for negative counts): the time taken to whole minutes as the
// panel shows it, midnight, month and year ends crossed by day numbers, and the observation completed
// afresh from those answers. Nothing where the days cannot be counted (a day number that is not exact,
// a time that is not a number).
std::optional<Observation> stepObservation(Observation observation, TimeStep step);

// The observation `minutes` later (earlier when negative), by the same rules: the time taken to whole
// minutes first, so that n steps of m minutes land where one step of n * m minutes does. Nothing where the
// days cannot be counted.
std::optional<Observation> advanceMinutes(Observation observation, long long minutes);
// The observation `step` minutes later (earlier for a negative step): advanceMinutes by the step.
std::optional<Observation> stepObservation(Observation observation, SkyStep step);

}  // namespace qv
