#pragma once
// The chart's key F: the page of the next eclipses seen from the chart's place, from the chart's moment on,
// and the choice of one by its number (Enter) or a click on its row; Esc goes back to the chart.
#include <optional>
#include <string>
#include <vector>

#include "astro/observation.h"
#include "eclipse_facts/eclipse_facts.h"
#include "screen/screen.h"
#include "texts/language.h"
#include "views/eclipse_page.h"

namespace qv {

// The next eclipses seen from the observation's place from its moment on, as many as the page holds
// (fewer where the precise sky's years end), their moments on the clock of `zone` (GMT without one).
std::vector<EclipseFacts> nextEclipsesSeen(const Observation& observation, const std::optional<std::string>& zone);

// The page of those eclipses in `language`: numbered rows of date, time of greatest eclipse, kind,
// magnitude and altitude (and the Julian-calendar date before 15.10.1582).
EclipsePage eclipsePage(const std::vector<EclipseFacts>& eclipses, const Observation& observation,
                        const std::optional<std::string>& zone, Language language);

// The index of the eclipse whose row a click at screen height `y` (pixels) falls on, or nothing.
std::optional<int> eclipseRowAt(float y, const EclipsePage& page);

// Shows the page and takes keys and clicks until one of its eclipses is chosen (its index) or Esc goes
// back (nothing): digits are typed (two at most), Backspace takes one back, Enter chooses the number typed
// (another number is cleared), a left click chooses the row it falls on.
std::optional<int> chooseOnPage(Screen& screen, EclipsePage page);

// Shows the page and waits for the choice: the minute whose chart shows the eclipse chosen, or nothing
// when Esc goes back.
std::optional<ChartMinute> chooseEclipse(Screen& screen, const Observation& observation,
                                       const std::optional<std::string>& zone, Language language);

}  // namespace qv
