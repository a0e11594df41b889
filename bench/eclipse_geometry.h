#pragma once
// The geometry of real eclipses, for the reference side of bench/eclipses: vectors in kilometres, the
// observer on the Earth's ellipsoid, apparent sizes, and the Earth's shadow at the Moon's distance.
// Angles are degrees. Plain double precision; no ephemeris here.
#include <algorithm>
#include <cmath>
#include <vector>

namespace eclipses {

inline constexpr double DEG = M_PI / 180;
inline constexpr double EARTH_EQUATORIAL_RADIUS = 6378.137;  // km
inline constexpr double EARTH_FLATTENING = 1 / 298.257223563;
inline constexpr double MOON_RADIUS = 1737.4;             // km
inline constexpr double SUN_RADIUS = 696000;              // km
inline constexpr double ASTRONOMICAL_UNIT = 149597870.7;  // km

struct Vector {
  double x, y, z;
};

inline Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector operator*(double f, Vector a) { return {f * a.x, f * a.y, f * a.z}; }
inline double dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double length(Vector a) { return std::sqrt(dot(a, a)); }

// A point at `distance` in the direction of longitude and latitude (degrees) of a spherical frame.
inline Vector fromSpherical(double longitude, double latitude, double distance) {
  return {distance * std::cos(latitude * DEG) * std::cos(longitude * DEG),
          distance * std::cos(latitude * DEG) * std::sin(longitude * DEG), distance * std::sin(latitude * DEG)};
}

inline double longitudeOf(Vector a) { return std::atan2(a.y, a.x) / DEG; }
inline double latitudeOf(Vector a) { return std::atan2(a.z, std::hypot(a.x, a.y)) / DEG; }

// Angle between two directions, degrees (the arc tangent form stays exact for tiny angles).
inline double angleBetween(Vector a, Vector b) {
  const Vector c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return std::atan2(length(c), dot(a, b)) / DEG;
}

// An equatorial vector in the ecliptic frame of the same equinox (x to the equinox, z to the ecliptic's
// north pole), for the obliquity in degrees.
inline Vector equatorialToEcliptic(Vector equatorial, double obliquity) {
  const double e = obliquity * DEG;
  return {equatorial.x, equatorial.y * std::cos(e) + equatorial.z * std::sin(e),
          -equatorial.y * std::sin(e) + equatorial.z * std::cos(e)};
}

// Slope of the least-squares straight line through values taken at 0, 1, 2, ... (value units per step).
inline double leastSquaresSlope(const std::vector<double>& values) {
  const double n = static_cast<double>(values.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double x = static_cast<double>(i);
    sx += x, sy += values[i], sxx += x * x, sxy += x * values[i];
  }
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The straight line from a (fraction 0) to b (fraction 1).
inline Vector between(Vector a, Vector b, double fraction) { return a + fraction * (b - a); }

// Angular radius of a sphere of `radius` seen from `distance` (same units), degrees.
inline double semiDiameter(double radius, double distance) { return std::asin(radius / distance) / DEG; }

// Horizontal parallax of a body at `distance` km: the Earth's equatorial radius seen from it, degrees.
inline double horizontalParallax(double distance) { return semiDiameter(EARTH_EQUATORIAL_RADIUS, distance); }

// Radii of the umbra and the penumbra at the Moon's distance, degrees, from the parallaxes of the Moon and
// the Sun and the Sun's semi-diameter, enlarged by 2% for the Earth's atmosphere as the almanacs do.
inline double umbraRadius(double moonParallax, double sunParallax, double sunSemiDiameter) {
  return 1.02 * (moonParallax + sunParallax - sunSemiDiameter);
}
inline double penumbraRadius(double moonParallax, double sunParallax, double sunSemiDiameter) {
  return 1.02 * (moonParallax + sunParallax + sunSemiDiameter);
}

// An observer at sea level at geodetic latitude `latitude` whose meridian has turned `siderealAngle`
// (local sidereal time in degrees) from the equinox: position from the Earth's centre in km, equatorial
// frame of the date (x to the equinox, z to the north pole).
inline Vector observerPosition(double latitude, double siderealAngle) {
  const double axisRatio = 1 - EARTH_FLATTENING;
  const double u = std::atan(axisRatio * std::tan(latitude * DEG));
  const double fromAxis = EARTH_EQUATORIAL_RADIUS * std::cos(u);
  return {fromAxis * std::cos(siderealAngle * DEG), fromAxis * std::sin(siderealAngle * DEG),
          EARTH_EQUATORIAL_RADIUS * axisRatio * std::sin(u)};
}

// Altitude (degrees) of a direction seen by that observer, against the ellipsoid's normal (geometric,
// no refraction).
inline double altitudeOf(Vector direction, double latitude, double siderealAngle) {
  const Vector zenith = fromSpherical(siderealAngle, latitude, 1);
  return std::asin(std::clamp(dot(direction, zenith) / length(direction), -1.0, 1.0)) / DEG;
}

// The Sun and the Moon as one observer sees them (positions from the observer, km): whether their discs
// overlap, and how far their centres are apart (degrees).
struct SunAndMoonSeen {
  double separation;
  bool discsOverlap;
};
inline SunAndMoonSeen seeSunAndMoon(Vector sunFromObserver, Vector moonFromObserver) {
  const double separation = angleBetween(sunFromObserver, moonFromObserver);
  const double touching = semiDiameter(SUN_RADIUS, length(sunFromObserver)) +
                          semiDiameter(MOON_RADIUS, length(moonFromObserver));
  return {separation, separation < touching};
}

}  // namespace eclipses
