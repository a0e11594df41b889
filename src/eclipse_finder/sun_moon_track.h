#pragma once
// The Sun and the Moon from the Earth's centre over a few hours, sampled from the precise sky at a handful of
// moments and interpolated between them, so that the searches for contacts and minima ask the ephemeris
// only those few times; and the observer on the turning Earth.
#include <array>

#include "precise_sky/precise_bodies.h"

namespace qv {

// Nodes of the interpolation: over two days the geocentric paths are smooth enough that nine samples give
// them to well under a metre.
inline constexpr int TRACK_NODES = 9;

struct SunMoonTrack {
  double centre = 0;     // Julian date, UT
  double halfWidth = 0;  // days
  std::array<std::array<double, TRACK_NODES>, 6> coefficients{};  // Chebyshev series of sun x, y, z, moon x, y, z (km)
  double centreSiderealTime = 0;  // Greenwich apparent sidereal time at the centre, radians
};

// The paths from centre - halfWidth to centre + halfWidth (UT).
SunMoonTrack sunMoonTrack(double centreUt, double halfWidth);

// The Sun and the Moon from the Earth's centre, true equator and equinox of date, km.
struct SunMoonAt {
  SpaceVector sun;
  SpaceVector moon;
  double siderealTime;  // Greenwich apparent, radians
};
SunMoonAt sunMoonAt(const SunMoonTrack& track, double ut);

// An observer at sea level (geodetic degrees, east positive) from the Earth's centre, km, at a Greenwich
// sidereal time (radians), true equator of date.
struct TerrestrialPlace {
  SpaceVector fixed;  // km, axes of the turning Earth
  double latitude;    // radians, geodetic
  double longitude;   // radians, east positive
};
TerrestrialPlace terrestrialPlace(double latitudeDegrees, double longitudeDegrees);
SpaceVector observerAt(const TerrestrialPlace& place, double siderealTime);

}  // namespace qv
