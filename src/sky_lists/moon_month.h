#pragma once
// A month of the Moon's phases, day by day, for the calendar page: each day's place in the week, the
// phase of its night as the chart's Moon figure takes it, and the principal phase that falls on it.
#include <optional>
#include <vector>

#include "almanac/almanac.h"
#include "clock/zone_clock.h"

namespace qv {

struct MoonDay {
  int day = 1;
  int weekday = 0;          // 0 Monday .. 6 Sunday
  float figurePhase = 0;    // the Moon's figure at the night's middle: -10..10, 0 new, +-10 full, + waxing
  std::optional<MoonQuarter> quarter;  // a principal phase within the day (on the clock)
};

struct MoonMonth {
  int year = 0;
  int month = 1;
  std::vector<MoonDay> days;
};

// The month of the clock's calendar.
MoonMonth moonMonth(int year, int month, const ZoneClock& clock);

// The principal phases of a year of the clock's calendar, from its 1 January 0:00 to the next.
std::vector<MoonQuarter> quartersOfYear(int year, const ZoneClock& clock);

}  // namespace qv
