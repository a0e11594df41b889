#pragma once
// The window's title over a chart: the place and the chart's moment on the clock of the start's zone.
#include <string>

#include "astro/observation.h"
#include "moments/time_of_day.h"
#include "start/start_options.h"

namespace qv {

// What the title says of a chart at the GMT moment: the place (or the zone) and the moment on the
// zone's clock; empty without a zone.
std::string chartTitle(const StartOptions& options, GmtMoment moment);

// The observation's moment to the minute, as the panel shows it.
GmtMoment chartMoment(const Observation& observation);

// The chart's date on the start zone's clock (the GMT date without a zone).
CalendarDate chartClockDate(const StartOptions& options, const Observation& observation);

}  // namespace qv
