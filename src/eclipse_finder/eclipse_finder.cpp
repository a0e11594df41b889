// The searches over a span of years: the syzygies near a node, the eclipse of each, and what an observer
// sees of them.
#include "eclipse_finder/eclipse_finder.h"

#include <algorithm>
#include <cmath>

#include "eclipse_finder/eclipse_calendar.h"
#include "eclipse_finder/eclipse_seasons.h"
#include "eclipse_finder/global_eclipses.h"

namespace qv {

namespace {

// The syzygies searched reach a day beyond the span, for the true one may lie on its other side.
constexpr double SYZYGY_MARGIN = 1;  // days
// The next visible eclipses are searched a few years at a time.
constexpr double NEXT_SEARCH_SPAN = 5 * 365.25;  // days

// The span clipped to the finder's years; empty (from >= to) for a span that is no span.
std::pair<double, double> withinYears(double fromUt, double toUt) {
  if (!(fromUt < toUt)) return {0, 0};
  return {std::max(fromUt, FINDER_FIRST_MOMENT), std::min(toUt, FINDER_LAST_MOMENT)};
}

template <class Eclipse, class Near>
std::vector<Eclipse> eclipsesOf(double fromUt, double toUt, Syzygy syzygy, Near near) {
  std::vector<Eclipse> found;
  const auto [from, to] = withinYears(fromUt, toUt);
  if (!(from < to)) return found;
  for (const double syzygyUt : syzygiesNearNodes(from - SYZYGY_MARGIN, to + SYZYGY_MARGIN, syzygy)) {
    const std::optional<Eclipse> eclipse = near(syzygyUt);
    if (eclipse && eclipse->greatest >= from && eclipse->greatest < to) found.push_back(*eclipse);
  }
  return found;
}

}  // namespace

std::vector<GlobalSolarEclipse> findSolarEclipses(double fromUt, double toUt) {
  return eclipsesOf<GlobalSolarEclipse>(fromUt, toUt, Syzygy::NewMoon, solarEclipseNear);
}

std::vector<GlobalLunarEclipse> findLunarEclipses(double fromUt, double toUt) {
  return eclipsesOf<GlobalLunarEclipse>(fromUt, toUt, Syzygy::FullMoon, lunarEclipseNear);
}

double greatestMoment(const VisibleEclipse& eclipse) {
  return std::visit([](const auto& e) { return e.global.greatest; }, eclipse);
}

std::vector<VisibleEclipse> findVisibleEclipses(EclipseObserver observer, double fromUt, double toUt) {
  std::vector<VisibleEclipse> visible;
  for (const GlobalSolarEclipse& eclipse : findSolarEclipses(fromUt, toUt))
    if (auto local = localSolarEclipse(eclipse, observer)) visible.emplace_back(*local);
  for (const GlobalLunarEclipse& eclipse : findLunarEclipses(fromUt, toUt))
    if (auto local = localLunarEclipse(eclipse, observer)) visible.emplace_back(*local);
  std::stable_sort(visible.begin(), visible.end(),
                   [](const VisibleEclipse& a, const VisibleEclipse& b) { return greatestMoment(a) < greatestMoment(b); });
  return visible;
}

std::vector<VisibleEclipse> nextVisibleEclipses(EclipseObserver observer, double fromUt, int count) {
  std::vector<VisibleEclipse> next;
  if (!finderCovers(fromUt)) return next;
  for (double from = fromUt; static_cast<int>(next.size()) < count && from < FINDER_LAST_MOMENT;
       from += NEXT_SEARCH_SPAN) {
    for (VisibleEclipse& eclipse : findVisibleEclipses(observer, from, from + NEXT_SEARCH_SPAN)) {
      if (static_cast<int>(next.size()) == count) break;
      next.push_back(std::move(eclipse));
    }
  }
  return next;
}

}  // namespace qv
