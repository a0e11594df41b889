// The interface only: no eclipse is found yet.
#include "eclipse_finder/eclipse_finder.h"

namespace qv {

std::vector<GlobalSolarEclipse> findSolarEclipses(double, double) { return {}; }
std::vector<GlobalLunarEclipse> findLunarEclipses(double, double) { return {}; }
std::optional<LocalSolarEclipse> localSolarEclipse(const GlobalSolarEclipse&, EclipseObserver) { return {}; }
std::optional<LocalLunarEclipse> localLunarEclipse(const GlobalLunarEclipse&, EclipseObserver) { return {}; }
std::vector<VisibleEclipse> findVisibleEclipses(EclipseObserver, double, double) { return {}; }
std::vector<VisibleEclipse> nextVisibleEclipses(EclipseObserver, double, int) { return {}; }

double greatestMoment(const VisibleEclipse& eclipse) {
  return std::visit([](const auto& e) { return e.global.greatest; }, eclipse);
}

}  // namespace qv
