// A solar eclipse as one observer sees it: the Moon's and the Sun's discs from the observer's place,
// their contacts, the greatest moment (the centres nearest each other), magnitude and obscuration.
#include <algorithm>
#include <cmath>

#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/eclipse_sizes.h"
#include "eclipse_finder/horizon.h"
#include "eclipse_finder/local_eclipses.h"
#include "eclipse_finder/sun_moon_track.h"
#include "clock/time_units.h"
#include "sky_search/moment_search.h"
#include "sky_search/observer.h"

namespace qv {

namespace {

constexpr double SOLAR_CONTACTS_HALF_WIDTH = 0.25;  // days: every contact lies within six hours of the greatest moment

// The two discs as the observer sees them, radians.
struct DiscsSeen {
  double separation;   // between the centres
  double sun;          // semi-diameters
  double moon;         // the Moon's mean limb
  double moonValleys;  // the Moon's limb at its valleys, for the inner contacts
};

DiscsSeen discsSeen(const SunMoonAt& at, const SpaceVector& observer) {
  const SpaceVector sun = difference(at.sun, observer), moon = difference(at.moon, observer);
  const double moonDistance = length(moon);
  return {angleBetween(sun, moon), std::asin(SUN_RADIUS_KM / length(sun)), std::asin(MOON_MEAN_RADIUS_KM / moonDistance),
          std::asin(MOON_UMBRAL_RADIUS_KM / moonDistance)};
}

}  // namespace

double obscuredFraction(double sun, double moon, double separation) {
  if (separation >= sun + moon) return 0;
  if (separation <= moon - sun) return 1;
  if (separation <= sun - moon) return moon * moon / (sun * sun);
  // The lens of two circles: each circle's segment beyond the chord they share.
  const double a = std::acos((separation * separation + sun * sun - moon * moon) / (2 * separation * sun));
  const double b = std::acos((separation * separation + moon * moon - sun * sun) / (2 * separation * moon));
  const double lens = sun * sun * (a - std::sin(2 * a) / 2) + moon * moon * (b - std::sin(2 * b) / 2);
  return lens / (M_PI * sun * sun);
}

std::optional<LocalSolarEclipse> localSolarEclipse(const GlobalSolarEclipse& eclipse, EclipseObserver observer) {
  return localSolarEclipseOn(sunMoonTrack(eclipse.greatest, SOLAR_CONTACTS_HALF_WIDTH), eclipse, observer);
}

std::optional<LocalSolarEclipse> localSolarEclipseOn(const SunMoonTrack& track, const GlobalSolarEclipse& eclipse,
                                                     EclipseObserver observer) {
  const Station station = stationOf(observer.latitude, observer.longitude);
  const auto discsAt = [&](double t) { return discsSeen(sunMoonAt(track, t), scaled(stationAt(station, t), AU_KM)); };
  // Within the track's span, where its series hold.
  const double from = std::max(eclipse.greatest - SOLAR_CONTACTS_HALF_WIDTH, track.centre - track.halfWidth);
  const double to = std::min(eclipse.greatest + SOLAR_CONTACTS_HALF_WIDTH, track.centre + track.halfWidth);
  const SearchResult nearest = findMinimum([&](double t) { return discsAt(t).separation; }, from, to, SEARCH_TOLERANCE_DAYS);
  if (!nearest.found()) return std::nullopt;
  const double greatest = nearest.moment;
  const DiscsSeen atGreatest = discsAt(greatest);
  if (atGreatest.separation >= atGreatest.sun + atGreatest.moon) return std::nullopt;

  const auto outerGap = [&](double t) {
    const DiscsSeen d = discsAt(t);
    return d.separation - (d.sun + d.moon);
  };
  const auto innerGap = [&](double t) {
    const DiscsSeen d = discsAt(t);
    return d.separation - std::fabs(d.moonValleys - d.sun);
  };
  const SearchResult c1 = findCrossing(outerGap, from, greatest, SEARCH_TOLERANCE_DAYS);
  const SearchResult c4 = findCrossing(outerGap, greatest, to, SEARCH_TOLERANCE_DAYS);
  if (!c1.found() || !c4.found()) return std::nullopt;
  const auto sunHeight = [&](double t) { return heightAboveRising(SolarBody::Sun, sunMoonAt(track, t).sun, station, t); };
  const auto visible = visiblePart(sunHeight, c1.moment, c4.moment);
  if (!visible) return std::nullopt;

  const auto contact = [&](double t) { return EclipseContact{t, horizonPlace(sunMoonAt(track, t).sun, station, t)}; };
  LocalSolarEclipse local;
  local.global = eclipse;
  local.c1 = contact(c1.moment);
  local.greatest = contact(greatest);
  local.c4 = contact(c4.moment);
  if (innerGap(greatest) < 0) {
    const SearchResult c2 = findCrossing(innerGap, c1.moment, greatest, SEARCH_TOLERANCE_DAYS);
    const SearchResult c3 = findCrossing(innerGap, greatest, c4.moment, SEARCH_TOLERANCE_DAYS);
    if (c2.found() && c3.found()) {
      local.c2 = contact(c2.moment);
      local.c3 = contact(c3.moment);
      local.kindHere = atGreatest.moonValleys > atGreatest.sun ? SolarEclipseKind::Total : SolarEclipseKind::Annular;
      local.centralMinutes = (c3.moment - c2.moment) * MINUTES_PER_DAY;
    }
  }
  // The fraction of the Sun's diameter the Moon reaches over; where the discs are concentric enough for
  // totality or annularity, the ratio of their diameters, as the canon gives it for central eclipses.
  local.magnitude = local.c2 ? atGreatest.moon / atGreatest.sun
                             : (atGreatest.sun + atGreatest.moon - atGreatest.separation) / (2 * atGreatest.sun);
  local.obscuration = obscuredFraction(atGreatest.sun, atGreatest.moon, atGreatest.separation);
  local.visible = *visible;
  return local;
}

}  // namespace qv
