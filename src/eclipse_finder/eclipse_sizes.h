#pragma once
// The sizes of the bodies as the canon of eclipses takes them.
#include "precise_sky/precise_constants.h"

namespace qv {

// The Sun's radius from its semi-diameter at 1 au.
inline constexpr double SUN_RADIUS_KM = SUN_RADIUS_AT_1_AU / PRECISE_DEGREES_PER_RADIAN * AU_KM;
// The Moon's radius in the Earth's equatorial radii: its mean radius for the outer contacts and the
// penumbra, and a smaller one (the valleys of its limb) for the inner contacts of totality.
inline constexpr double MOON_MEAN_K = 0.2725076;
inline constexpr double MOON_UMBRAL_K = 0.272281;
inline constexpr double MOON_MEAN_RADIUS_KM = MOON_MEAN_K * EARTH_RADIUS_KM;
inline constexpr double MOON_UMBRAL_RADIUS_KM = MOON_UMBRAL_K * EARTH_RADIUS_KM;
// The flattening of the Earth's ellipsoid (WGS84).
inline constexpr double EARTH_FLATTENING = 1 / 298.257223563;

}  // namespace qv
