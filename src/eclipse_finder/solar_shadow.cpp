#include "eclipse_finder/solar_shadow.h"

#include <algorithm>
#include <cmath>

#include "eclipse_finder/eclipse_sizes.h"

namespace qv {

namespace {

// Space with the Earth's polar axis stretched by 1/(1 - f), in which the ellipsoid is a sphere of the
// equatorial radius (units: equatorial radii).
SpaceVector sphereSpace(const SpaceVector& km) {
  return {km[0] / EARTH_RADIUS_KM, km[1] / EARTH_RADIUS_KM, km[2] / (EARTH_RADIUS_KM * (1 - EARTH_FLATTENING))};
}

struct Cones {
  SpaceVector axis;   // unit vector from the Moon away from the Sun, sphere space
  double tanPenumbra;  // tangents of the cones' half-angles
  double tanUmbra;
};

Cones conesOf(const SunMoonAt& at) {
  const SpaceVector sunToMoon = difference(at.moon, at.sun);
  const double distance = length(sunToMoon);
  // The cones touch both bodies: sin f = (R_sun +- R_moon) / distance.
  const double sinPenumbra = (SUN_RADIUS_KM + MOON_MEAN_RADIUS_KM) / distance;
  const double sinUmbra = (SUN_RADIUS_KM - MOON_UMBRAL_RADIUS_KM) / distance;
  const SpaceVector axis = sphereSpace(sunToMoon);
  return {scaled(axis, 1 / length(axis)), std::tan(std::asin(sinPenumbra)), std::tan(std::asin(sinUmbra))};
}

// The cones' radii (equatorial radii) at a distance (equatorial radii) past the Moon along the axis.
double penumbraAt(const Cones& cones, double past) {
  return MOON_MEAN_K * std::sqrt(1 + cones.tanPenumbra * cones.tanPenumbra) + past * cones.tanPenumbra;
}
double umbraAt(const Cones& cones, double past) {
  return MOON_UMBRAL_K * std::sqrt(1 + cones.tanUmbra * cones.tanUmbra) - past * cones.tanUmbra;
}

// Back from sphere space to equatorial radii.
SpaceVector realSpace(const SpaceVector& sphere) { return {sphere[0], sphere[1], sphere[2] * (1 - EARTH_FLATTENING)}; }

}  // namespace

ShadowOnLimb shadowOnLimb(const SunMoonAt& at) {
  const Cones cones = conesOf(at);
  const SpaceVector sphereMoon = sphereSpace(at.moon);
  const SpaceVector sphereNearest = difference(sphereMoon, scaled(cones.axis, dot(sphereMoon, cones.axis)));
  // The edge of the Earth's disc, seen along the axis, nearest the axis; measured in true space.
  const SpaceVector limb = realSpace(scaled(sphereNearest, 1 / length(sphereNearest)));
  const SpaceVector sunToMoon = difference(at.moon, at.sun);
  const SpaceVector axis = scaled(sunToMoon, 1 / length(sunToMoon));
  const SpaceVector fromMoon = difference(limb, scaled(at.moon, 1 / EARTH_RADIUS_KM));
  const double past = dot(fromMoon, axis);
  return {length(difference(fromMoon, scaled(axis, past))), penumbraAt(cones, past), umbraAt(cones, past)};
}

SolarShadow solarShadow(const SunMoonAt& at) {
  // The true axis for gamma, in plain equatorial radii.
  const SpaceVector moon = scaled(at.moon, 1 / EARTH_RADIUS_KM);
  const SpaceVector sunToMoon = difference(at.moon, at.sun);
  const SpaceVector axis = scaled(sunToMoon, 1 / length(sunToMoon));
  const SpaceVector nearest = difference(moon, scaled(axis, dot(moon, axis)));
  // In sphere space for the rest.
  const Cones cones = conesOf(at);
  const SpaceVector sphereMoon = sphereSpace(at.moon);
  const double past = -dot(sphereMoon, cones.axis);
  const SpaceVector sphereNearest = difference(sphereMoon, scaled(cones.axis, -past));
  return {std::copysign(length(nearest), nearest[2]), length(sphereNearest), penumbraAt(cones, past),
          umbraAt(cones, past)};
}

bool axisMeetsEarth(const SolarShadow& shadow) { return shadow.sphereDistance < 1; }

ShadowOnSurface shadowOnSurface(const SunMoonAt& at) {
  const Cones cones = conesOf(at);
  const SpaceVector sphereMoon = sphereSpace(at.moon);
  const double past = -dot(sphereMoon, cones.axis);
  const double off = length(difference(sphereMoon, scaled(cones.axis, -past)));
  // The axis enters the sphere this far before the point nearest the centre.
  const double surface = past - std::sqrt(std::max(0.0, 1 - off * off));
  return {penumbraAt(cones, surface), umbraAt(cones, surface)};
}

}  // namespace qv
