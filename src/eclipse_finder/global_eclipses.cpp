#include "eclipse_finder/global_eclipses.h"

#include <cmath>

#include "eclipse_finder/earth_shadow.h"
#include "eclipse_finder/solar_shadow.h"
#include "eclipse_finder/sun_moon_track.h"
#include "sky_search/moment_search.h"

namespace qv {

namespace {

// The greatest eclipse lies within a few hours of the true syzygy, and the ends of the central line within
// SHADOW_CROSSING of the greatest moment, the contacts seen from anywhere closer still.
constexpr double SEARCH_HALF_WIDTH = 0.5;  // days
constexpr double PENUMBRA_MARGIN = 0.01;   // equatorial radii: the sphere's reach before the limb's exact test
constexpr double SHADOW_CROSSING = 0.3;     // days: the axis crosses the Earth in under four hours either side

// A total eclipse is hybrid where the umbra's vertex falls short of the Earth at either end of the central
// line (the Earth's surface is farthest from the Moon there).
bool annularAtAnEnd(const SunMoonTrack& track, double greatest) {
  const auto outside = [&](double t) { return solarShadow(sunMoonAt(track, t)).sphereDistance - 1; };
  for (const auto& [a, b] : {std::pair{greatest - SHADOW_CROSSING, greatest}, std::pair{greatest, greatest + SHADOW_CROSSING}}) {
    const SearchResult end = findCrossing(outside, a, b, SEARCH_TOLERANCE_DAYS);
    if (end.found() && shadowOnLimb(sunMoonAt(track, end.moment)).umbraRadius < 0) return true;
  }
  return false;
}

}  // namespace

SunMoonTrack syzygyTrack(double syzygyUt) { return sunMoonTrack(syzygyUt, SEARCH_HALF_WIDTH); }

std::optional<GlobalSolarEclipse> solarEclipseOn(const SunMoonTrack& track) {
  const double syzygyUt = track.centre;
  const auto axisDistance = [&](double t) { return std::fabs(solarShadow(sunMoonAt(track, t)).gamma); };
  const SearchResult nearest =
      findMinimum(axisDistance, syzygyUt - SEARCH_HALF_WIDTH, syzygyUt + SEARCH_HALF_WIDTH, SEARCH_TOLERANCE_DAYS);
  if (!nearest.found()) return std::nullopt;
  const double greatest = nearest.moment;
  const SunMoonAt at = sunMoonAt(track, greatest);
  const SolarShadow shadow = solarShadow(at);
  // How far the Earth's surface nearest the axis lies from it (negative: the axis meets the Earth).
  const double miss = shadow.sphereDistance - 1;
  if (miss >= shadow.penumbraRadius + PENUMBRA_MARGIN) return std::nullopt;
  GlobalSolarEclipse eclipse{greatest, SolarEclipseKind::Partial, 0, shadow.gamma};
  if (axisMeetsEarth(shadow)) {
    const ShadowOnSurface surface = shadowOnSurface(at);
    // On the axis the magnitude is the ratio of the discs' apparent diameters.
    eclipse.magnitude =
        (surface.penumbraRadius + surface.umbraRadius) / (surface.penumbraRadius - surface.umbraRadius);
    eclipse.kind = surface.umbraRadius < 0              ? SolarEclipseKind::Annular
                   : annularAtAnEnd(track, greatest) ? SolarEclipseKind::Hybrid
                                                       : SolarEclipseKind::Total;
    return eclipse;
  }
  // Off the axis: the fraction of the Sun's diameter covered where the Earth comes nearest to it.
  const ShadowOnLimb limb = shadowOnLimb(at);
  if (limb.offAxis >= limb.penumbraRadius) return std::nullopt;
  eclipse.magnitude = (limb.penumbraRadius - limb.offAxis) / (limb.penumbraRadius - limb.umbraRadius);
  if (limb.offAxis < std::fabs(limb.umbraRadius))
    eclipse.kind = limb.umbraRadius < 0 ? SolarEclipseKind::Annular : SolarEclipseKind::Total;
  return eclipse;
}

std::optional<GlobalLunarEclipse> lunarEclipseOn(const SunMoonTrack& track) {
  const double syzygyUt = track.centre;
  const auto offAxis = [&](double t) { return earthShadow(sunMoonAt(track, t)).offAxis; };
  const SearchResult nearest =
      findMinimum(offAxis, syzygyUt - SEARCH_HALF_WIDTH, syzygyUt + SEARCH_HALF_WIDTH, SEARCH_TOLERANCE_DAYS);
  if (!nearest.found()) return std::nullopt;
  const double greatest = nearest.moment;
  const EarthShadow shadow = earthShadow(sunMoonAt(track, greatest));
  const double penumbral = penumbralMagnitude(shadow);
  if (penumbral <= 0) return std::nullopt;
  const double umbral = umbralMagnitude(shadow);
  const LunarEclipseKind kind = umbral >= 1  ? LunarEclipseKind::Total
                                : umbral > 0 ? LunarEclipseKind::Partial
                                             : LunarEclipseKind::Penumbral;
  return GlobalLunarEclipse{greatest, kind, umbral, penumbral, shadow.gamma};
}

}  // namespace qv
