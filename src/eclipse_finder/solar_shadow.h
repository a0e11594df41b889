#pragma once
// The Moon's shadow at the Earth: its axis from the Sun through the Moon, the penumbral and umbral cones,
// and where they meet the Earth, for the search of solar eclipses over the whole Earth.
#include "eclipse_finder/sun_moon_track.h"

namespace qv {

struct SolarShadow {
  double gamma;           // the axis' distance from the Earth's centre, equatorial radii, north positive
  double sphereDistance;  // the same with the Earth stretched along its axis into a sphere, equatorial radii
  double penumbraRadius;  // the cones' radii where the axis passes the Earth's centre, equatorial radii
  double umbraRadius;     // positive for the umbra (total), negative for the antumbra (annular)
};

SolarShadow solarShadow(const SunMoonAt& at);

// The umbra's radius (equatorial radii, negative: antumbra) where the axis meets the Earth's surface on the
// Moon's side, and the penumbra's there; nothing if the axis misses the Earth.
struct ShadowOnSurface {
  double penumbraRadius;
  double umbraRadius;
};
bool axisMeetsEarth(const SolarShadow& shadow);
ShadowOnSurface shadowOnSurface(const SunMoonAt& at);

// Where the Earth's disc, seen along the axis, comes nearest to an axis that misses it: that point's
// distance from the axis and the cones' radii there (equatorial radii).
struct ShadowOnLimb {
  double offAxis;
  double penumbraRadius;
  double umbraRadius;
};
ShadowOnLimb shadowOnLimb(const SunMoonAt& at);

}  // namespace qv
