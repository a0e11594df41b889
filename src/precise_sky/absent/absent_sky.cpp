// The precise sky's stand-in for a program built without the ephemeris' routines (the web edition without
// their source): the same header, and PRECISE_SKY_BUILT false, so that the rule of precise_years.h never
// lets a drawing ask for the places below. They answer with empty values.
#include "precise_sky/precise_chart.h"
#include "precise_sky/precise_years.h"

namespace qv {

const bool PRECISE_SKY_BUILT = false;

PreciseFrame preciseFrame(const Observation&) { return {}; }

ChartPoint preciseStarChartPoint(const PreciseFrame&, float, float) { return {}; }

SolarSystemView preciseSolarSystemView(const Observation&, const PreciseFrame&) { return {}; }

}  // namespace qv
