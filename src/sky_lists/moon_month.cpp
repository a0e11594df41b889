#include "sky_lists/moon_month.h"

#include <cmath>

#include "astro/sun_moon.h"
#include "sky_lists/tonight.h"

namespace qv {

namespace {

// The Julian date of a day's noon counts whole days from a Monday (JD 0 fell on a Monday).
int weekdayOf(int year, int month, int day) {
  const double noon = julianDateOf({year, month, day}, 12);
  return static_cast<int>(std::fmod(std::floor(noon + 0.5), 7.0));
}

// The chart's figure number of an elongation: its phase angle is the elongation plus 180 degrees.
float figurePhaseOf(double elongation) { return moonPhaseNumber(static_cast<float>(elongation + 180)); }

}  // namespace

MoonMonth moonMonth(int year, int month, const ZoneClock& clock) {
  MoonMonth result{year, month, {}};
  // Each day's date from the calendar, counted on from the first's noon, so that no month has a day too many.
  const double firstNoon = julianDateOf({year, month, 1}, 12);
  const auto dayStart = [&](int offset) {
    return utOfClock(dayOfJulianDate(firstNoon + offset).day, 0, clock);
  };
  int days = 28;
  while (days < 31 && dayOfJulianDate(firstNoon + days).day.month == month) ++days;
  const std::vector<MoonQuarter> quarters = moonQuarters(dayStart(0), dayStart(days));
  for (int day = 1; day <= days; ++day) {
    const double start = dayStart(day - 1);
    const double end = dayStart(day);
    const NightSpan night = nightOf({year, month, day}, clock);
    // The month is asked for within the almanac's years only; a day beyond them keeps the figure's default.
    MoonDay entry{day, weekdayOf(year, month, day), {}, {}};
    if (const std::optional<MoonState> moon = moonStateAt((night.fromUt + night.toUt) / 2))
      entry.figurePhase = figurePhaseOf(moon->elongation);
    for (const MoonQuarter& quarter : quarters)
      if (quarter.moment >= start && quarter.moment < end) entry.quarter = quarter;
    result.days.push_back(entry);
  }
  return result;
}

std::vector<MoonQuarter> quartersOfYear(int year, const ZoneClock& clock) {
  return moonQuarters(utOfClock({year, 1, 1}, 0, clock), utOfClock({year + 1, 1, 1}, 0, clock));
}

}  // namespace qv
