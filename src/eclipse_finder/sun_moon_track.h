#pragma once
// The Sun and the Moon from the Earth's centre over a day or two, sampled from the precise sky at a handful
// of moments and interpolated between them (Chebyshev series), so that the searches for contacts and
// minima ask the ephemeris only those few times; and the observer on the turning Earth.
#include <array>

#include "precise_sky/precise_bodies.h"

namespace qv {

// Samples over the two days around a syzygy: the Moon's path needs seven for a few metres, the Sun's, far
// smoother, three for a few kilometres at its distance (a hundredth of an arc second). The Sun's samples
// are carried on from one evaluation of the Earth's ephemeris at the centre.
inline constexpr int MOON_NODES = 7;
inline constexpr int SUN_NODES = 3;

template <int N>
using ChebyshevSeries = std::array<std::array<double, N>, 3>;  // x, y, z

struct SunMoonTrack {
  double centre = 0;     // Julian date, UT
  double halfWidth = 0;  // days
  ChebyshevSeries<SUN_NODES> sun{};    // km, true equator and equinox of the centre's date
  ChebyshevSeries<MOON_NODES> moon{};  // km, the same axes
  double centreSiderealTime = 0;       // Greenwich apparent sidereal time at the centre, radians, those axes
};

// The paths from centre - halfWidth to centre + halfWidth (UT). The axes are those of the centre's date
// throughout: precession and nutation turn them by a tenth of an arc second in a day, the same for the Sun,
// the Moon and the observer.
SunMoonTrack sunMoonTrack(double centreUt, double halfWidth);

// The Sun and the Moon from the Earth's centre, km, the track's axes.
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
