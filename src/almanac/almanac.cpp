#include "almanac/almanac.h"

namespace qv {

// The interface alone so far: every answer is empty.

double julianDateOf(UtDateTime) { return 0; }

UtDateTime dateTimeOf(double) { return {2000, 1, 1, 0}; }

BodyDay bodyDay(AlmanacBody, AlmanacObserver, double, double) { return {HorizonState::AlwaysBelow, {}, {}, {}}; }

Twilight twilightOfNight(AlmanacObserver, double) { return {}; }

MoonState moonStateAt(double) { return {0, 0, 0, MoonPhaseName::NewMoon}; }

std::vector<MoonQuarter> moonQuarters(double, double) { return {}; }

DarkSkyVisibility darkSkyVisibility(AlmanacBody, AlmanacObserver, double) { return {}; }

}  // namespace qv
