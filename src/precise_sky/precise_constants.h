#pragma once
// The sizes the precise sky measures with, in double precision.

namespace qv {

inline constexpr double PRECISE_DEGREES_PER_RADIAN = 57.29577951308232;  // 180 / pi to the double's last digit
inline constexpr double AU_KM = 149597870.7;                             // the astronomical unit (IAU 2012)
inline constexpr double SUN_RADIUS_AT_1_AU = 959.63 / 3600;              // the Sun's semi-diameter at 1 au, degrees
inline constexpr double MOON_RADIUS_KM = 1737.4;                         // the Moon's mean radius
inline constexpr int WGS84_ELLIPSOID = 1;  // the ephemeris routines' number of the WGS84 ellipsoid
inline constexpr double EARTH_RADIUS_KM = 6378.137;                      // the Earth's equatorial radius (WGS84)

}  // namespace qv
