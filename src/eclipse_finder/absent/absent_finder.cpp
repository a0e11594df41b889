// The finder's stand-in for a program built without the ephemeris' routines (the web edition without their
// source): the same header, and no eclipse is ever found, as the precise sky is never drawn there.
#include "eclipse_finder/eclipse_finder.h"

namespace qv {

std::vector<GlobalSolarEclipse> findSolarEclipses(double, double) { return {}; }
std::vector<GlobalLunarEclipse> findLunarEclipses(double, double) { return {}; }
std::optional<LocalSolarEclipse> localSolarEclipse(const GlobalSolarEclipse&, EclipseObserver) { return {}; }
std::optional<LocalLunarEclipse> localLunarEclipse(const GlobalLunarEclipse&, EclipseObserver) { return {}; }
std::vector<VisibleEclipse> findVisibleEclipses(EclipseObserver, double, double, EclipseBodies) { return {}; }
std::vector<VisibleEclipse> nextVisibleEclipses(EclipseObserver, double, int) { return {}; }

double greatestMoment(const VisibleEclipse& eclipse) {
  return std::visit([](const auto& e) { return e.global.greatest; }, eclipse);
}

}  // namespace qv
