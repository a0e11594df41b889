// The searches over a span of years: the syzygies near a node, the eclipse of each, and what an observer
// sees of them.
#include "eclipse_finder/eclipse_finder.h"

#include <algorithm>
#include <cmath>

#include "eclipse_finder/eclipse_seasons.h"
#include "eclipse_finder/global_eclipses.h"
#include "eclipse_finder/local_eclipses.h"
#include "precise_sky/precise_years.h"

namespace qv {

namespace {

// The syzygies searched reach a day beyond the span, for the true one may lie on its other side.
constexpr double SYZYGY_MARGIN = 1;  // days
// The longest the visible part of an eclipse runs on after its greatest moment: half of a lunar eclipse's
// penumbral phase, or of the Moon's shadow's passage over the Earth, neither more than about 6.5 hours.
constexpr double LONGEST_AFTER_GREATEST = 0.25;  // days
// The next visible eclipses are searched a few years at a time.
constexpr double NEXT_SEARCH_SPAN = 5 * 365.25;  // days

// The span clipped to the finder's years; empty (from >= to) for a span that is no span, and in a program
// built without the ephemeris.
std::pair<double, double> withinYears(double fromUt, double toUt) {
  if (!PRECISE_SKY_BUILT || !(fromUt < toUt)) return {0, 0};
  return {std::max(fromUt, PRECISE_FIRST_MOMENT), std::min(toUt, PRECISE_END_MOMENT)};
}

// The eclipses of the syzygies near a node whose greatest moment lies in the span, each handed with the
// track it was found on.
template <class Eclipse, class On, class Take>
void eachEclipse(double fromUt, double toUt, Syzygy syzygy, On on, Take take) {
  const auto [from, to] = withinYears(fromUt, toUt);
  if (!(from < to)) return;
  for (const double syzygyUt : syzygiesNearNodes(from - SYZYGY_MARGIN, to + SYZYGY_MARGIN, syzygy)) {
    const SunMoonTrack track = syzygyTrack(syzygyUt);
    const std::optional<Eclipse> eclipse = on(track);
    if (eclipse && eclipse->greatest >= from && eclipse->greatest < to) take(track, *eclipse);
  }
}

}  // namespace

std::vector<GlobalSolarEclipse> findSolarEclipses(double fromUt, double toUt) {
  std::vector<GlobalSolarEclipse> found;
  eachEclipse<GlobalSolarEclipse>(fromUt, toUt, Syzygy::NewMoon, solarEclipseOn,
                                  [&](const SunMoonTrack&, const GlobalSolarEclipse& e) { found.push_back(e); });
  return found;
}

std::vector<GlobalLunarEclipse> findLunarEclipses(double fromUt, double toUt) {
  std::vector<GlobalLunarEclipse> found;
  eachEclipse<GlobalLunarEclipse>(fromUt, toUt, Syzygy::FullMoon, lunarEclipseOn,
                                  [&](const SunMoonTrack&, const GlobalLunarEclipse& e) { found.push_back(e); });
  return found;
}

double greatestMoment(const VisibleEclipse& eclipse) {
  return std::visit([](const auto& e) { return e.global.greatest; }, eclipse);
}

VisiblePart visiblePart(const VisibleEclipse& eclipse) {
  return std::visit([](const auto& e) { return e.visible; }, eclipse);
}

bool inProgressAt(const VisibleEclipse& eclipse, double ut) {
  const VisiblePart part = visiblePart(eclipse);
  return part.from < ut && part.to > ut;
}

std::vector<VisibleEclipse> findVisibleEclipses(EclipseObserver observer, double fromUt, double toUt,
                                                EclipseBodies bodies) {
  std::vector<VisibleEclipse> visible;
  if (bodies != EclipseBodies::Lunar)
    eachEclipse<GlobalSolarEclipse>(fromUt, toUt, Syzygy::NewMoon, solarEclipseOn,
                                    [&](const SunMoonTrack& track, const GlobalSolarEclipse& e) {
                                      if (auto local = localSolarEclipseOn(track, e, observer)) visible.emplace_back(*local);
                                    });
  if (bodies != EclipseBodies::Solar)
    eachEclipse<GlobalLunarEclipse>(fromUt, toUt, Syzygy::FullMoon, lunarEclipseOn,
                                    [&](const SunMoonTrack& track, const GlobalLunarEclipse& e) {
                                      if (auto local = localLunarEclipseOn(track, e, observer)) visible.emplace_back(*local);
                                    });
  std::stable_sort(visible.begin(), visible.end(),
                   [](const VisibleEclipse& a, const VisibleEclipse& b) { return greatestMoment(a) < greatestMoment(b); });
  return visible;
}

std::vector<VisibleEclipse> unfinishedVisibleEclipses(EclipseObserver observer, double fromUt, double toUt) {
  std::vector<VisibleEclipse> unfinished;
  if (!(fromUt < toUt)) return unfinished;
  for (VisibleEclipse& eclipse : findVisibleEclipses(observer, fromUt - LONGEST_AFTER_GREATEST, toUt))
    if (visiblePart(eclipse).to > fromUt) unfinished.push_back(std::move(eclipse));
  return unfinished;
}

std::vector<VisibleEclipse> nextVisibleEclipses(EclipseObserver observer, double fromUt, int count) {
  std::vector<VisibleEclipse> next;
  if (!preciseSkyCoversMoment(fromUt)) return next;
  for (double from = fromUt; static_cast<int>(next.size()) < count && from < PRECISE_END_MOMENT;
       from += NEXT_SEARCH_SPAN) {
    // The first span keeps the eclipses still on at the start; the later ones take them by greatest moment.
    const double to = from + NEXT_SEARCH_SPAN;
    for (VisibleEclipse& eclipse :
         from == fromUt ? unfinishedVisibleEclipses(observer, from, to) : findVisibleEclipses(observer, from, to)) {
      if (static_cast<int>(next.size()) == count) break;
      next.push_back(std::move(eclipse));
    }
  }
  return next;
}

}  // namespace qv
