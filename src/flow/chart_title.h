#pragma once
// The window's title over a chart: the place and the chart's moment on the clock of the start's zone.
#include <string>

#include "moments/time_of_day.h"
#include "start/start_options.h"

namespace qv {

// What the title says of a chart at the GMT moment: the place (or the zone) and the moment on the
// zone's clock; empty without a zone.
std::string chartTitle(const StartOptions& options, GmtMoment moment);

}  // namespace qv
