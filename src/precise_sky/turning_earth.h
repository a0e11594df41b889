#pragma once
// The turning Earth for searches of risings and transits: the angle it has turned, where an observer on it
// stands, and how right ascensions of date relate to the angle.
#include <cmath>

#include "precise_sky/precise_bodies.h"

namespace qv {

// The Earth rotation angle at a moment of UT1 (Julian date), radians, [0, 2 pi): the angle of the Greenwich
// meridian from the celestial intermediate origin (CIO).
double earthRotationAngle(double universalJulianDate);

// The equation of the origins of the frame's moment (its equator of date), radians: the Earth rotation
// angle less Greenwich apparent sidereal time. A right ascension of date plus it counts from the CIO, so
// that the hour angle is the rotation angle plus the east longitude less that right ascension.
double equationOfOrigins(const PreciseFrame& frame);
// The same for a moment of TT and the rotation to its equator of date.
double equationOfOrigins(const JulianDate& tt, const Rotation& gcrsToDate);

// A position on the axes of the true equator and equinox of date turned about the pole onto the celestial
// intermediate axes (x towards the CIO), by the equation of the origins (radians).
inline SpaceVector intermediateOf(const SpaceVector& ofDate, double equationOfOrigins) {
  const double c = std::cos(equationOfOrigins), s = std::sin(equationOfOrigins);
  return {c * ofDate[0] - s * ofDate[1], s * ofDate[0] + c * ofDate[1], ofDate[2]};
}

// An observer at sea level (the WGS84 ellipsoid) from the Earth's centre, au, on the Earth's axes: x to
// the Greenwich meridian on the equator, z to the north pole. Degrees, north and east positive.
SpaceVector terrestrialPosition(double latitude, double longitude);

}  // namespace qv
