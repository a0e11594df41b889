// The precise sky's stand-in for a program built without the ephemeris' routines (the web edition without
// their source): the same headers, and PRECISE_SKY_BUILT false, so that the rule of precise_years.h never
// lets a drawing ask for the places below, nor the almanac or the eclipse finder for their moments. They
// answer with empty values.
#include "precise_sky/precise_chart.h"
#include "precise_sky/turning_earth.h"
#include "precise_sky/precise_years.h"

namespace qv {

const bool PRECISE_SKY_BUILT = false;

PreciseFrame preciseFrame(const Observation&) { return {}; }

ChartPoint preciseStarChartPoint(const PreciseFrame&, float, float) { return {}; }

SolarSystemView preciseSolarSystemView(const Observation&, const PreciseFrame&) { return {}; }

// The searches of the almanac and the eclipse finder (which never run here: they cover no moment without
// the ephemeris).
PreciseFrame geocentricFrame(JulianDate, EarthSeries) { return {}; }

SpaceVector apparentGeocentricPosition(const PreciseFrame&, SolarBody) { return {}; }

double apparentEclipticLongitude(const PreciseFrame&, SolarBody) { return 0; }

double moonElongation(JulianDate) { return 0; }

PreciseMoment preciseMomentOfJulianDate(double) { return {}; }

double earthRotationAngle(double) { return 0; }

double equationOfOrigins(const PreciseFrame&) { return 0; }

double equationOfOrigins(const JulianDate&, const Rotation&) { return 0; }

Rotation preciseGcrsToDate(const JulianDate&) { return {}; }

SpaceVector preciseGeocentricMoon(const JulianDate&) { return {}; }

SunNear preciseSunNear(const PreciseMoment&) { return {}; }

SpaceVector preciseApparentSunNear(const SunNear&, const PreciseMoment&) { return {}; }

SpaceVector terrestrialPosition(double, double) { return {}; }

}  // namespace qv
