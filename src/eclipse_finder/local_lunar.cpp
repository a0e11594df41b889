// A lunar eclipse as one observer sees it: the contacts of the Moon with the Earth's shadows are the same
// for everyone on the night side; the observer adds the Moon's place at each and the part above the horizon.
#include <algorithm>
#include <cmath>

#include "eclipse_finder/earth_shadow.h"
#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/eclipse_sizes.h"
#include "eclipse_finder/horizon.h"
#include "eclipse_finder/local_eclipses.h"
#include "eclipse_finder/sun_moon_track.h"
#include "sky_search/moment_search.h"
#include "sky_search/observer.h"

namespace qv {

namespace {

constexpr double LUNAR_CONTACTS_HALF_WIDTH = 0.2;   // days: the penumbral phase lasts at most about three hours either side

}  // namespace

std::optional<LocalLunarEclipse> localLunarEclipse(const GlobalLunarEclipse& eclipse, EclipseObserver observer) {
  return localLunarEclipseOn(sunMoonTrack(eclipse.greatest, LUNAR_CONTACTS_HALF_WIDTH), eclipse, observer);
}

std::optional<LocalLunarEclipse> localLunarEclipseOn(const SunMoonTrack& track, const GlobalLunarEclipse& eclipse,
                                                     EclipseObserver observer) {
  const Station station = stationOf(observer.latitude, observer.longitude);
  // Within the track's span, where its series hold.
  const double from = std::max(eclipse.greatest - LUNAR_CONTACTS_HALF_WIDTH, track.centre - track.halfWidth);
  const double to = std::min(eclipse.greatest + LUNAR_CONTACTS_HALF_WIDTH, track.centre + track.halfWidth);
  const double greatest = eclipse.greatest;
  // The Moon's centre against the three circles: the penumbra's edge, the umbra's edge touched from
  // outside, the umbra's edge touched from inside.
  const auto gapTo = [&](int circle) {
    return [&, circle](double t) {
      const EarthShadow s = earthShadow(sunMoonAt(track, t));
      const double radius = circle == 0 ? s.penumbraRadius + s.moonRadius
                            : circle == 1 ? s.umbraRadius + s.moonRadius
                                          : s.umbraRadius - s.moonRadius;
      return s.offAxis - radius;
    };
  };
  const auto contact = [&](double t) { return EclipseContact{t, horizonPlace(sunMoonAt(track, t).moon, station, t)}; };
  const auto contactsOf = [&](int circle, std::optional<EclipseContact>& before, std::optional<EclipseContact>& after) {
    const auto gap = gapTo(circle);
    if (gap(greatest) >= 0) return;
    const SearchResult a = findCrossing(gap, from, greatest, SEARCH_TOLERANCE_DAYS);
    const SearchResult b = findCrossing(gap, greatest, to, SEARCH_TOLERANCE_DAYS);
    if (a.found() && b.found()) before = contact(a.moment), after = contact(b.moment);
  };
  LocalLunarEclipse local;
  local.global = eclipse;
  contactsOf(0, local.p1, local.p4);
  if (!local.p1) return std::nullopt;
  contactsOf(1, local.u1, local.u4);
  contactsOf(2, local.u2, local.u3);
  local.greatest = contact(greatest);

  const auto moonHeight = [&](double t) {
    return heightAboveRising(SolarBody::Moon, sunMoonAt(track, t).moon, station, t);
  };
  const auto visible = visiblePart(moonHeight, local.p1->moment, local.p4->moment);
  if (!visible) return std::nullopt;
  local.visible = *visible;
  return local;
}

}  // namespace qv
