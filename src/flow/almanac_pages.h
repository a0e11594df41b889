#pragma once
// The chart's pages of the keys N (the night of the chart's date at its place) and M (the Moon's phases
// of the chart's month as a calendar): computed from the almanac with their words resolved.
#include "astro/observation.h"
#include "flow/display_choice.h"
#include "start/start_options.h"
#include "texts/language.h"
#include "views/almanac_page.h"

namespace qv {

// The page for the chart's observation; the date and the times on the start zone's clock (GMT without a
// zone). The observation's year must lie in the precise sky's years.
AlmanacPage almanacPage(AlmanacPageKind kind, const Observation& observation, const StartOptions& start,
                        Language language);

}  // namespace qv
