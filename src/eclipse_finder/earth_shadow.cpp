#include "eclipse_finder/earth_shadow.h"

#include <cmath>

#include "eclipse_finder/eclipse_sizes.h"

namespace qv {

namespace {

constexpr double ATMOSPHERE_ENLARGEMENT = 1.02;  // Chauvenet: the shadow is a fiftieth wider than geometry
constexpr double MEAN_RADIUS_AT_45 = 0.998340;   // the Earth's radius at latitude 45 degrees, equatorial radii

}  // namespace

EarthShadow earthShadow(const SunMoonAt& at) {
  const double moonDistance = length(at.moon), sunDistance = length(at.sun);
  const double moonParallax = std::asin(EARTH_RADIUS_KM / moonDistance);
  const double sunParallax = std::asin(EARTH_RADIUS_KM / sunDistance);
  const double sunRadius = std::asin(SUN_RADIUS_KM / sunDistance);
  const SpaceVector antiSun = scaled(at.sun, -1 / sunDistance);
  const double offAxis = angleBetween(at.moon, antiSun);
  // North of the axis where the Moon's direction rises above the anti-Sun's towards the pole.
  const double north = at.moon[2] / moonDistance - antiSun[2];
  EarthShadow shadow{};
  shadow.offAxis = offAxis;
  shadow.penumbraRadius = ATMOSPHERE_ENLARGEMENT * (MEAN_RADIUS_AT_45 * moonParallax + sunRadius + sunParallax);
  shadow.umbraRadius = ATMOSPHERE_ENLARGEMENT * (MEAN_RADIUS_AT_45 * moonParallax - sunRadius + sunParallax);
  shadow.moonRadius = std::asin(MOON_MEAN_RADIUS_KM / moonDistance);
  shadow.gamma = std::copysign(moonDistance * std::sin(offAxis) / EARTH_RADIUS_KM, north);
  return shadow;
}

double umbralMagnitude(const EarthShadow& s) { return (s.umbraRadius + s.moonRadius - s.offAxis) / (2 * s.moonRadius); }

double penumbralMagnitude(const EarthShadow& s) {
  return (s.penumbraRadius + s.moonRadius - s.offAxis) / (2 * s.moonRadius);
}

}  // namespace qv
