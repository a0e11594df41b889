#pragma once
// What a drawing of the sky shows, computed from the observation and the choice: the placed stars, the
// solar system with its eclipse verdicts, and the panel's values (views/chart_page.h draws it).
#include <vector>

#include "astro/observation.h"
#include "catalogue/star_catalogue.h"
#include "flow/display_choice.h"
#include "texts/language.h"
#include "views/chart_page.h"

namespace qv {

// The stars the choice shows, in catalogue order, above the horizon or not. Walks the whole catalogue
// from a rewind to its end record.
std::vector<PlacedStar> placeStars(CatalogueReader& catalogue, const Observation& observation,
                                   const ConstellationChoice& choice);

// Whether the drawing of the observation shows the precise sky: chosen, and drawable at the observation's
// GMT moment (precise_sky/precise_years.h; elsewhere the model's sky is drawn).
bool drawsPreciseSky(const DisplayChoice& display, const Observation& observation);

// The page of one drawing, all of it computed afresh, also when the observation has not changed.
// `lastMoonPhase` is the Moon phase of the last drawing with the solar system (0 before the first), which
// the panel shows when this choice leaves the solar system out. The page's words are in `language`. No name
// stands in the name field yet.
ChartPage computeChartPage(CatalogueReader& catalogue, const Observation& observation, const DisplayChoice& display,
                           float lastMoonPhase, Language language);

}  // namespace qv
